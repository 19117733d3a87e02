// The property dictionary reader: any JSON object (and the objects inside
// it) becomes a dictionary; its lookups, copies and writer must agree with
// what was read, and writing what a written object reads must settle.
#include <cstring>
#include <new>
#include <string>

#include "core/VylPropertyDictionary.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

// Writes the dictionary through the static toJSON, which must give an object, and returns its
// unformatted text; printedAndDeleted frees that object.
std::string print(const VylPropertyDictionary* dictionary)
{
    cJSON* object = VylPropertyDictionary::toJSON(dictionary);
    FUZZ_REQUIRE(object != nullptr);
    return printedAndDeleted(object);
}

// Parses text, rebuilds a dictionary from it and prints that; when no dictionary is built the
// answer is "{}", so text that reads as nothing compares as an empty object.
std::string reprint(const std::string& text)
{
    cJSON* object = cJSON_Parse(text.c_str());
    FUZZ_REQUIRE(object != nullptr);
    VylPropertyDictionary* dictionary = VylPropertyDictionary::newFromJSON(object);
    // The dictionary is printed only after the parsed object is freed, so it must hold its own
    // keys and values.
    cJSON_Delete(object);
    std::string result = dictionary ? print(dictionary) : "{}";
    delete dictionary;
    return result;
}

// Builds a dictionary from item, checks each member's lookups, the copies and the writer, then
// recurses into nested objects and arrays; called with depth 3 from the root, it reaches the root
// and three levels below it.
void exercise(const cJSON* item, int depth)
{
    VylPropertyDictionary* dictionary = VylPropertyDictionary::newFromJSON(item);
    if (dictionary) {
        const cJSON* member = nullptr;
        cJSON_ArrayForEach(member, item)
        {
            const char* key = member->string;
            const VylPropertyValue* value = VylPropertyDictionary::find(dictionary, key);
            // A later member of the same key replaces this one.
            bool last = true;
            // For keys "a", "b", "a", the first "a" gets last == false, so only the final "a" is
            // held to its string.
            for (const cJSON* later = member->next; later; later = later->next) {
                last = last && !(key && later->string && strcmp(key, later->string) == 0);
            }
            // Only string members with a non-empty key are required to be found as strings with
            // the same text; array elements have no key and are skipped.
            if (last && cJSON_IsString(member) && key && key[0]) {
                FUZZ_REQUIRE(value != nullptr && value->type() == VylPropertyValue::TypeString);
                FUZZ_REQUIRE(value->toString() == member->valuestring);
            }
            // The conversions and equals helpers are called only to run them; findTyped with the
            // value's own type must give back the very same value.
            if (value) {
                value->toString();
                value->intValue();
                FUZZ_REQUIRE(VylPropertyDictionary::findTyped(dictionary, key, value->type()) == value);
                VylPropertyDictionary::equalsInt(dictionary, key, value->intValue());
                VylPropertyDictionary::equalsFloat(dictionary, key, value->floatValue());
                VylPropertyDictionary::equalsBool(dictionary, key, value->boolValue());
                VylPropertyDictionary::equalsString(dictionary, key, value->toString().c_str());
            }
        }

        std::string printed = print(dictionary);
        VylPropertyDictionary* copied = nullptr;
        // The first copy goes into a null target; the second copies the dictionary onto itself,
        // which must leave its printed form unchanged.
        FUZZ_REQUIRE(VylPropertyDictionary::copy(dictionary, &copied) == 0);
        FUZZ_REQUIRE(print(copied) == printed);
        FUZZ_REQUIRE(VylPropertyDictionary::copy(copied, &copied) == 0);
        FUZZ_REQUIRE(print(copied) == printed);
        delete copied;

        // One pass through the reader may change the text; the second pass must give the same text
        // back.
        std::string settled = reprint(printed);
        FUZZ_REQUIRE(reprint(settled) == settled);
        delete dictionary;
    }
    if (depth > 0) {
        const cJSON* member = nullptr;
        cJSON_ArrayForEach(member, item)
        {
            if (cJSON_IsObject(member) || cJSON_IsArray(member)) {
                exercise(member, depth - 1);
            }
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Copied into a std::string so cJSON_Parse gets a terminated string; fuzzer bytes carry no
    // terminator, and an embedded zero ends the text early.
    std::string text(reinterpret_cast<const char*>(data), size);
    cJSON* root = cJSON_Parse(text.c_str());
    if (!root) {
        return 0;
    }
    // A successful read into a dictionary that already holds an entry must not leave it empty.
    VylPropertyDictionary existing;
    VylPropertyDictionary::setString(&existing, "kept", "yes");
    if (VylPropertyDictionary::fromJSON(&existing, root) == 0) {
        FUZZ_REQUIRE(VylPropertyDictionary::count(&existing) >= 1);
    }
    exercise(root, 3);
    cJSON_Delete(root);
    return 0;
}

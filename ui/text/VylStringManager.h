#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The process-wide language: the code and the display name of the chosen
// language, read from its string table, "data/locale/<code>/strings.vst"
// under the data directory.
class VylStringManager {
public:
    // What createInstance, setLanguage and load answer.
    static constexpr int32_t Loaded = 0;
    static constexpr int32_t AlreadyThere = -1;  // createInstance
    static constexpr int32_t BadCode = -2;       // createInstance; setLanguage answers -1
    static constexpr int32_t NotRead = -2;
    static constexpr int32_t NoText = -3;
    static constexpr int32_t NotParsed = -4;
    static constexpr int32_t NoMemory = -5;      // createInstance

    VylStringManager() = default;
    VylStringManager(const VylStringManager&) = delete;
    VylStringManager& operator=(const VylStringManager&) = delete;
    virtual ~VylStringManager();

    // Makes the singleton with the language and answers setLanguage's
    // result; the singleton stays also when its table did not load.
    static int32_t createInstance(const char* languageCode);
    static void destroyInstance();
    static VylStringManager* instance();
    // Deletes the current singleton and takes this one's place.
    static void setInstance(VylStringManager* manager);

    // -1 for a null or empty code; else the code is kept and load answers.
    int32_t setLanguage(const char* languageCode);
    // Reads the current language's table. A text that does not parse
    // changes nothing; a read table sets the code and name it holds (empty
    // when missing or not text).
    int32_t load();

    const std::string& languageCode() const { return languageCode_; }
    const std::string& languageName() const { return languageName_; }
    uint32_t stringCount() const { return static_cast<uint32_t>(strings_.size()); }
    const std::string* stringAt(uint32_t index) const;
    const char* textAt(uint32_t index) const;

private:
    std::string languageCode_;
    std::string languageName_;
    std::vector<std::string> strings_;
};

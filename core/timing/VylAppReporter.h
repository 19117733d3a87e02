#pragma once

#include <cstdint>

#include "core/VylObject.h"
#include "core/VylPointerArray.h"

// Frame statistics, called once per drawn frame with the frame's time: an
// fps counter that gives one figure per window of at least a second, and
// records that add up time and frames for one period at a time (the show
// keeps one per part for its report).
class VylAppReporter : public VylObject {
public:
    // Feature bits.
    static constexpr uint8_t FpsCounter = 1;
    static constexpr uint8_t Records = 2;

    struct Counter {
        double seconds;
        uint32_t frames;
        // The last completed window's figure, 0 before the first.
        float fps;
    };

    struct Record {
        int32_t id;
        // -1 while the record waits for its first frame.
        double seconds;
        uint32_t frames;
    };

    VylAppReporter() = default;
    // Sets the bits without making any data.
    explicit VylAppReporter(uint8_t features) : features_(features) {}
    ~VylAppReporter() override;

    // 1 after counting the frame, 0 with no feature on.
    int32_t update(VylObject* owner, double dt) override;

    // With `create`, makes the counter (bit FpsCounter) and the current
    // record and record list (bit Records) when missing; turns the bits on.
    // 0, or minus the number of parts that could not be made.
    int32_t enable(uint8_t features, bool create);
    // With `free`, frees the counter and the current record (committed
    // records stay); turns the bits off.
    void disable(uint8_t features, bool free);
    uint8_t features() const { return features_; }

    Counter* fpsCounter() const { return counter_; }
    Record* currentRecord() const { return current_; }
    // 0 without a current record; else it joins the list and, while the
    // Records bit is on, a new one starts: 1.
    int32_t commitRecord();
    // The first committed record with the id, or null.
    Record* findRecord(int32_t id) const;
    uint32_t recordCount() const { return records_.count(); }
    Record* recordAt(uint32_t index) const { return records_.at(index); }
    // Frames over seconds; 0 for a null record or one with no positive time.
    static float recordFps(const Record* record);

    // Each answers 0, or -1 when the part cannot be made.
    int32_t createFpsCounter();
    void deleteFpsCounter();
    int32_t createRecords();
    // The current record and every committed one.
    void deleteRecords();

private:
    Counter* counter_ = nullptr;
    VylPointerArray<Record> records_;
    Record* current_ = nullptr;
    uint8_t features_ = 0;
};

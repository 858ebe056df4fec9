// Per-patient tables in every grouping the rooms use, and what a table that
// leaves a patient out, names one twice or names a stray number does.
#include <gtest/gtest.h>

#include <string>

#include "VYNPerPatient.h"
#include "stage/base/Log.h"

// Tables are built in three ways: four values in patient order, grouped rows that pair a list of
// patient numbers with a value, or one value for all with overrides. A lookup takes the patient
// number, 1 to 4, and complete() tells whether the rows named each of those exactly once. A lookup
// that finds no value is reported in the log but still answers, with patient 1's value if there is
// one.
TEST(VYNPerPatientTest, EveryGroupingGivesEachPatientItsValue) {
    struct Case {
        const char* why;
        VYNPerPatient<int> table;
        int expected[4];
    } cases[] = {
        {"four rows", VYNPerPatient<int>(11, 12, 13, 14), {11, 12, 13, 14}},
        {"1-2 / 3 / 4", VYNPerPatient<int>::grouped({{{1, 2}, 5}, {{3}, 6}, {{4}, 7}}), {5, 5, 6, 7}},
        {"3 / 4 / 1-2", VYNPerPatient<int>::grouped({{{3}, 6}, {{4}, 7}, {{1, 2}, 5}}), {5, 5, 6, 7}},
        {"3 / 2 / 1-4", VYNPerPatient<int>::grouped({{{3}, 6}, {{2}, 8}, {{1, 4}, 9}}), {9, 8, 6, 9}},
        {"one value with overrides", VYNPerPatient<int>::all(1).with({3}, 3).with({2}, 2), {1, 2, 3, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_TRUE(c.table.complete());
        for (int patient = 1; patient <= 4; ++patient) EXPECT_EQ(c.table[patient], c.expected[patient - 1]);
    }
}

TEST(VYNPerPatientTest, AnIncompleteTableIsReportedAndFallsBackSoftly) {
    struct Case {
        const char* why;
        VYNPerPatient<int> table;
        int lookup;
        int fallback;
    } cases[] = {
        {"patient 4 left out", VYNPerPatient<int>::grouped({{{1, 2}, 5}, {{3}, 6}}), 4, 5},
        {"patient 1 left out too: the first named value", VYNPerPatient<int>::grouped({{{3}, 6}, {{2}, 8}}), 4, 8},
        {"a number above 4", VYNPerPatient<int>(11, 12, 13, 14), 5, 11},
        {"patient 0 (nothing chosen yet)", VYNPerPatient<int>(11, 12, 13, 14), 0, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // A capture per row, so that a report from an earlier lookup cannot satisfy this one.
        stage::LogCapture log;
        // In the row that names 3 and then 2, patient 4 gets 8, patient 2's value: the fallback
        // goes by the lowest patient number, not by the order of the rows.
        EXPECT_EQ(c.table[c.lookup], c.fallback);
        EXPECT_TRUE(log.contains("Assert failed: VYNPerPatient: no value for that patient"));
    }
    // All four patients are covered here, yet the table does not count as complete, because a
    // number may appear in one row only.
    EXPECT_FALSE(VYNPerPatient<int>::grouped({{{1, 2}, 5}, {{2, 3, 4}, 6}}).complete()) << "2 named twice";
    EXPECT_FALSE(VYNPerPatient<int>::grouped({{{1, 2, 3, 4}, 5}, {{7}, 6}}).complete()) << "a stray 7";
    EXPECT_FALSE(VYNPerPatient<int>::grouped({{{1, 2}, 5}}).complete()) << "3 and 4 missing";
}

TEST(VYNPerPatientTest, HoldsAnyCopyableValue) {
    const auto names = VYNPerPatient<std::string>::grouped({{{1, 2}, "girl"}, {{3}, "boy"}, {{4}, "girl"}});
    EXPECT_EQ(names[3], "boy");
    EXPECT_EQ(names[2], "girl");
}

#pragma once
// One value for each of the four patients (`Character_Selected` 1 to 4).
//
// Who calls it: the patient rig and the rooms, in their layout tables; they
// look a value up with the chosen patient while they build or move nodes.
// Nothing here reads the shared game state: the caller passes the number.
//
// The tables group the patients in many ways (1–2 / 3 / 4, 3 / 4 / 1–2,
// 3 / 2 / 1–4, four rows), so a table is written in whichever grouping its
// rows use:
//   VYNPerPatient<stage::Point> body{{353, 387}, {353, 387}, {354, 361}, {356, 378}};
//   auto hair = VYNPerPatient<float>::grouped({{{1, 2}, 748}, {{3}, 786}, {{4}, 727}});
//   auto spot1 = VYNPerPatient<stage::Point>::all({427, 540}).with({3}, {423, 525}).with({2}, {412, 548});
// A grouping should name every patient once and nothing else (complete()
// says whether it does). A lookup for a number outside 1 to 4, or for a patient the grouping
// left out, is a failed check and gives patient 1's value (or, when patient 1
// was left out too, the first value the table names).

#include <array>
#include <initializer_list>

#include "stage/base/Check.h"

template <typename T>
class VYNPerPatient {
public:
    static constexpr int kPatients = 4;

    // Patients sharing one value; only used while a table is built.
    struct Group {
        std::initializer_list<int> patients;
        T value;
    };

    // Four rows: the values of patients 1, 2, 3 and 4.
    VYNPerPatient(const T& p1, const T& p2, const T& p3, const T& p4) : values_{p1, p2, p3, p4} {
        named_.fill(1);
    }

    // The same value for every patient.
    static VYNPerPatient all(const T& value) { return VYNPerPatient(value, value, value, value); }

    // Any grouping, e.g. grouped({{{3}, a}, {{2}, b}, {{1, 4}, c}}).
    static VYNPerPatient grouped(std::initializer_list<Group> groups) {
        VYNPerPatient table;
        for (const Group& group : groups) table.name(group.patients, group.value);
        return table;
    }

    // A copy with these patients' value replaced (the rest of the table as
    // it was, so a replaced patient is still named once).
    VYNPerPatient with(std::initializer_list<int> patients, const T& value) const {
        VYNPerPatient table(*this);
        for (int patient : patients) {
            if (valid(patient) && table.named_[patient - 1] > 0) table.named_[patient - 1] = 0;
        }
        table.name(patients, value);
        return table;
    }

    // The value of patient 1 to 4.
    const T& operator[](int patient) const {
        const bool known = valid(patient) && named_[patient - 1] > 0;
        STAGE_CHECK(known, "VYNPerPatient: no value for that patient");
        if (known) return values_[patient - 1];
        for (int i = 0; i < kPatients; ++i) {
            if (named_[i] > 0) return values_[i];
        }
        return values_[0];
    }

    // Every patient named exactly once, and no number outside 1 to 4.
    bool complete() const {
        if (stray_) return false;
        for (int count : named_) {
            if (count != 1) return false;
        }
        return true;
    }

private:
    VYNPerPatient() : values_{} { named_.fill(0); }

    static bool valid(int patient) { return patient >= 1 && patient <= kPatients; }

    void name(std::initializer_list<int> patients, const T& value) {
        for (int patient : patients) {
            // A number outside 1 to 4 is a mistake in the table.
            if (!valid(patient)) {
                stray_ = true;
                continue;
            }
            values_[patient - 1] = value;
            ++named_[patient - 1];
        }
    }

    std::array<T, kPatients> values_;
    // How many times each patient was named.
    std::array<int, kPatients> named_;
    bool stray_ = false;
};

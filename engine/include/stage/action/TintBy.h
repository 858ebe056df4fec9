#pragma once
// Adds per-channel offsets to a node's colour (each channel clamped to
// 0..255).
#include "stage/action/ActionInterval.h"
#include "stage/base/Types.h"

namespace stage {

class TintBy : public ActionInterval {
public:
    static TintBy* create(float duration, int16_t dr, int16_t dg, int16_t db);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    int16_t dr_ = 0, dg_ = 0, db_ = 0;
    int16_t fromR_ = 0, fromG_ = 0, fromB_ = 0;
};

}  // namespace stage

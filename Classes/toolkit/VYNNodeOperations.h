#pragma once
// The operations every toolkit node wrapper shares (position, scale, turn,
// tag, anchor, actions, children), as members on the engine node type `Base`.
// VYNImage, VYNButtonImage, VYNButton and VYNLayer derive from it over their
// engine types and add what differs between them (visibility senses, alpha,
// colour). Setters begin with apply, getters with fetch.

#include <cstdint>

#include "stage/action/Action.h"
#include "stage/base/Geometry.h"
#include "stage/scene/Node.h"

template <typename Base>
class VYNNodeOperations : public Base {
public:
    // Position in the parent's space, design points.
    void applyPosition(float x, float y) { this->setPosition(x, y); }
    // Copies the other node's position (nothing for a null node).
    void applyPosition(stage::Node* other) {
        if (other) this->setPosition(other->getPosition());
    }
    void applyPositionX(float x) { this->setPositionX(x); }
    void applyPositionY(float y) { this->setPositionY(y); }
    // Degrees, positive turns clockwise on screen.
    void applyRotation(float degrees) { this->setRotation(degrees); }
    void applyScale(float factor) { this->setScale(factor); }
    void applyScaleX(float factor) { this->setScaleX(factor); }
    void applyScaleY(float factor) { this->setScaleY(factor); }
    void applyTag(int tag) { this->setTag(tag); }
    // Fractions of the content size.
    void applyAnchorPoint(float x, float y) { this->setAnchorPoint(stage::Point(x, y)); }
    // true: the anchor point is honoured for positioning; false: ignored (the
    // position names the bottom-left corner).
    void applyIgnoreAnchorePoint(bool honoured) { this->ignoreAnchorPointForPosition(!honoured); }
    // Runs the action on this node and returns it (null is ignored).
    stage::Action* applyAction(stage::Action* action) { return action ? this->runAction(action) : nullptr; }
    void applyReorder(stage::Node* child, int zOrder) {
        if (child) this->reorderChild(child, zOrder);
    }
    void addObject(stage::Node* child) { this->addChild(child); }

    stage::Point fetchPosition() const { return this->getPosition(); }
    float fetchPositionX() const { return this->getPositionX(); }
    float fetchPositionY() const { return this->getPositionY(); }
    float fetchScale() const { return this->getScale(); }
    float fetchScaleX() const { return this->getScaleX(); }
    float fetchScaleY() const { return this->getScaleY(); }
    float fetchRotation() const { return this->getRotation(); }
    int fetchTag() const { return this->getTag(); }
    // true when the anchor point is ignored for positioning: the opposite
    // sense of applyIgnoreAnchorePoint's flag.
    bool fetchIgnoreAnchorePoint() const { return this->isIgnoreAnchorPointForPosition(); }
    // Unscaled content size, design points.
    float fetchWidth() const { return this->getContentSize().width; }
    float fetchHeight() const { return this->getContentSize().height; }
    // Actions running (or queued) on this node.
    unsigned int fetchRunAction() const { return this->numberOfRunningActions(); }

    // The low 8 bits of a value's whole part: 127.9 gives 127, 300 gives 44,
    // -1 gives 255. Values outside any integer range (and NaN) give 0.
    static uint8_t lowByte(double value) {
        if (!(value > -9.0e18 && value < 9.0e18)) return 0;
        return static_cast<uint8_t>(static_cast<long long>(value) & 0xff);
    }
};

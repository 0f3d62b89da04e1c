#pragma once
// How a joint between two bodies is made. Anchors and axes are in room pixels and room axes
// (y down); angles are degrees clockwise on screen; translation limits are pixels from where the
// joint was made. Motor speeds: revolute and wheel in radians per second, positive clockwise on
// screen; prismatic in metres per second along the axis. Torques N·m, forces N.
#include "engine/physics/units.h"

namespace regolith::physics {

struct RevoluteSpec {
    Vec2 anchor;
    float lower = 0.0f;  // degrees relative to the bodies' angle when made
    float upper = 0.0f;
    bool enableLimit = false;
    float maxMotorTorque = 0.0f;
    float motorSpeed = 0.0f;
    bool enableMotor = false;
    bool collideConnected = false;
};

struct PrismaticSpec {
    Vec2 anchor;
    Vec2 axis{1.0f, 0.0f};  // unit
    float lower = 0.0f;     // pixels
    float upper = 0.0f;
    bool enableLimit = false;
    float maxMotorForce = 0.0f;
    float motorSpeed = 0.0f;
    bool enableMotor = false;
    bool collideConnected = false;
};

struct WheelSpec {
    Vec2 anchor;
    Vec2 axis{0.0f, 1.0f};  // unit; the suspension slides along it
    bool enableMotor = false;
    float maxMotorTorque = 0.0f;
    float motorSpeed = 0.0f;
    float frequencyHz = 0.0f;  // suspension spring; 0 leaves the wheel free along the axis
    float dampingRatio = 0.0f;
    bool collideConnected = false;
};

struct DistanceSpec {
    Vec2 anchorA;
    Vec2 anchorB;
    float length = 0.0f;       // pixels; <= 0 keeps the distance the anchors have when made
    float frequencyHz = 0.0f;  // 0 makes a rigid rod, otherwise a spring around the length
    float dampingRatio = 0.0f;
    bool collideConnected = false;
};

}  // namespace regolith::physics

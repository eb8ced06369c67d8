#pragma once

// Internal to engine/physics: the cone-twist constraint that holds a character joint.

#include <btBulletDynamicsCommon.h>

namespace eng::detail {

// Bullet's cone-twist constraint, set up for the solver with the joint's angles worked out
// once. Bullet's own works them out (two quaternion splits, an arc cosine or two) in
// getInfo1, to count the rows, and again in getInfo2, from the same poses: the solver
// calls both, one after the other, in the set-up of each group it solves, and a cut step
// solves its islands several times. Here getInfo2 writes its rows from what getInfo1
// found, the same rows to the bit. Joints this does not cover (a motor, parameters set
// through setParam, a swing span under the fixed-joint threshold) are left to Bullet's.
class ConeTwistJoint : public btConeTwistConstraint {
public:
    ConeTwistJoint(btRigidBody& a, btRigidBody& b, const btTransform& frameA, const btTransform& frameB);
    // Held to the world.
    ConeTwistJoint(btRigidBody& a, const btTransform& frameA);

    void setFrames(const btTransform& frameA, const btTransform& frameB) override;
    void getInfo1(btConstraintInfo1* info) override;
    // Only right after getInfo1, with the bodies where they were then, as the solver calls it.
    void getInfo2(btConstraintInfo2* info) override;

private:
    void findAngles(const btTransform& transA, const btTransform& transB);
    void noteFrames();

    btQuaternion frameTurnA_, frameTurnB_;  // the frames' rotations, which Bullet works out anew each time
    bool own_ = false;                      // the last getInfo1 found the angles here
    bool swingPast_ = false, twistPast_ = false;
    btVector3 swingAxis_{0, 0, 0}, twistAxis_{0, 0, 0};   // in the world, to push back along
    btScalar swingCorrection_ = 0, twistCorrection_ = 0;  // radians past the soft limits
};

}  // namespace eng::detail

// The cone-twist constraint of a character joint, its angles worked out once per set-up.
// The arithmetic is Bullet's own (btConeTwistConstraint::calcAngleInfo2 and
// getInfo2NonVirtual for limits at or above the fixed-joint threshold and no motor), in
// the same order, so that the solver gets the same rows to the bit.
#include "engine/physics/ConeTwistJoint.h"

namespace eng::detail {

namespace {

const btVector3 kTwistAxis(1, 0, 0);  // in the constraint's frame

}  // namespace

ConeTwistJoint::ConeTwistJoint(btRigidBody& a, btRigidBody& b, const btTransform& frameA, const btTransform& frameB)
    : btConeTwistConstraint(a, b, frameA, frameB) {
    // The base constructor must have stored both frames first, because noteFrames reads them back
    // through the getters.
    noteFrames();
}

ConeTwistJoint::ConeTwistJoint(btRigidBody& a, const btTransform& frameA) : btConeTwistConstraint(a, frameA) {
    // With one body the base makes the second frame itself, so it can only be read back, not taken
    // from an argument.
    noteFrames();
}

// The rotations are cached apart from the frames. Without the refresh, findAngles would use the
// old rotations while getInfo2 reads the new anchor origins.
void ConeTwistJoint::setFrames(const btTransform& frameA, const btTransform& frameB) {
    btConeTwistConstraint::setFrames(frameA, frameB);
    noteFrames();
}

void ConeTwistJoint::noteFrames() {
    frameTurnA_ = getAFrame().getRotation();
    frameTurnB_ = getBFrame().getRotation();
}

// Decides in own_ who sets up this joint, and getInfo2 follows that choice. The row count must
// match what getInfo2 writes: three for the anchors and one for each limit passed, so a joint past
// its swing limit alone reports 4 rows and a nub of 2. A negative twist span also goes to Bullet,
// since findAngles tests the twist unconditionally.
void ConeTwistJoint::getInfo1(btConstraintInfo1* info) {
    own_ = !isMotorEnabled() && getFlags() == 0 && getSwingSpan1() >= getFixThresh() &&
           getSwingSpan2() >= getFixThresh() && getTwistSpan() >= 0;
    if (!own_) {
        btConeTwistConstraint::getInfo1(info);
        return;
    }
    findAngles(m_rbA.getCenterOfMassTransform(), m_rbB.getCenterOfMassTransform());
    const int limits = (swingPast_ ? 1 : 0) + (twistPast_ ? 1 : 0);
    info->m_numConstraintRows = 3 + limits;
    info->nub = 3 - limits;
}

void ConeTwistJoint::findAngles(const btTransform& transA, const btTransform& transB) {
    // The rotation of A from B, in the constraint's frame, split into a cone and a twist.
    const btQuaternion qA = transA.getRotation() * frameTurnA_;
    const btQuaternion qB = transB.getRotation() * frameTurnB_;
    // qAB is the cone turn times the twist. The cone is the shortest arc taking the twist axis to
    // where qAB sends it, and removing it leaves the turn about that axis. A pure 30 degree turn
    // about x leaves x in place, so the cone is the identity and the twist is all 30 degrees.
    const btQuaternion qAB = qB.inverse() * qA;
    btVector3 vConeNoTwist = quatRotate(qAB, kTwistAxis);
    vConeNoTwist.normalize();
    btQuaternion qABCone = shortestArcQuat(kTwistAxis, vConeNoTwist);
    qABCone.normalize();
    btQuaternion qABTwist = qABCone.inverse() * qAB;
    qABTwist.normalize();

    // The flags outlive a call, so a limit passed last time must be cleared here. twistCorrection_
    // can stay stale because it is read only when twistPast_ is set.
    swingPast_ = twistPast_ = false;
    swingCorrection_ = 0;
    btScalar swingAngle, swingLimit = 0;
    btVector3 swingAxis;
    computeConeLimitInfo(qABCone, swingAngle, swingAxis, swingLimit);
    // With a limit of 0.5 and a softness of 0.8 the row starts at 0.4 radians, so an angle of 0.45
    // gives a correction of 0.05.
    if (swingAngle > swingLimit * getLimitSoftness()) {
        swingPast_ = true;
        swingCorrection_ = swingAngle - (swingLimit * getLimitSoftness());
        // Changes the axis in place, so it has to come before the turn into world space.
        adjustSwingAxisToUseEllipseNormal(swingAxis);
        swingAxis_ = quatRotate(qB, -swingAxis);
    }
    btScalar twistAngle;
    btVector3 twistAxis;
    computeTwistLimitInfo(qABTwist, twistAngle, twistAxis);
    if (twistAngle > getTwistSpan() * getLimitSoftness()) {
        twistPast_ = true;
        twistCorrection_ = twistAngle - (getTwistSpan() * getLimitSoftness());
        twistAxis_ = quatRotate(qB, -twistAxis);
    }
}

void ConeTwistJoint::getInfo2(btConstraintInfo2* info) {
    if (!own_) {
        btConeTwistConstraint::getInfo2(info);
        return;
    }
    const btTransform& transA = m_rbA.getCenterOfMassTransform();
    const btTransform& transB = m_rbB.getCenterOfMassTransform();
    // The anchors held together: three linear rows.
    const int skip = info->rowskip;
    // Rows lie rowskip scalars apart, so these three entries form an identity matrix: with a skip
    // of 8 they are 0, 9 and 18.
    info->m_J1linearAxis[0] = 1;
    info->m_J1linearAxis[skip + 1] = 1;
    info->m_J1linearAxis[2 * skip + 2] = 1;
    const btVector3 a1 = transA.getBasis() * getAFrame().getOrigin();
    {
        auto* angular0 = reinterpret_cast<btVector3*>(info->m_J1angularAxis);
        auto* angular1 = reinterpret_cast<btVector3*>(info->m_J1angularAxis + skip);
        auto* angular2 = reinterpret_cast<btVector3*>(info->m_J1angularAxis + 2 * skip);
        // The anchor's velocity from spin is w x a1, which equals -a1 x w, hence the negated arm.
        // B's rows are subtracted as a whole, so its arm keeps its sign.
        const btVector3 a1neg = -a1;
        a1neg.getSkewSymmetricMatrix(angular0, angular1, angular2);
    }
    info->m_J2linearAxis[0] = -1;
    info->m_J2linearAxis[skip + 1] = -1;
    info->m_J2linearAxis[2 * skip + 2] = -1;
    const btVector3 a2 = transB.getBasis() * getBFrame().getOrigin();
    {
        auto* angular0 = reinterpret_cast<btVector3*>(info->m_J2angularAxis);
        auto* angular1 = reinterpret_cast<btVector3*>(info->m_J2angularAxis + skip);
        auto* angular2 = reinterpret_cast<btVector3*>(info->m_J2angularAxis + 2 * skip);
        a2.getSkewSymmetricMatrix(angular0, angular1, angular2);
    }
    // Turns a gap into a correcting speed: at 60 steps a second and an erp of 0.2, a gap of 0.01
    // asks for 0.12 per second.
    const btScalar k = info->fps * info->erp;
    for (int j = 0; j < 3; ++j) {
        info->m_constraintError[j * skip] = k * (a2[j] + transB.getOrigin()[j] - a1[j] - transA.getOrigin()[j]);
        info->m_lowerLimit[j * skip] = -SIMD_INFINITY;
        info->m_upperLimit[j * skip] = SIMD_INFINITY;
    }
    // Then a row for each limit the joint is past, pushing back along its axis.
    int row = 3 * skip;
    btScalar* J1 = info->m_J1angularAxis;
    btScalar* J2 = info->m_J2angularAxis;
    const btScalar relaxation = getRelaxationFactor();
    const btScalar bias = info->fps * getBiasFactor();
    if (swingPast_) {
        // The relaxation scales only the axis, not the error written below.
        const btVector3 ax1 = swingAxis_ * relaxation * relaxation;
        for (int c = 0; c < 3; ++c) {
            J1[row + c] = ax1[c];
            J2[row + c] = -ax1[c];
        }
        info->m_constraintError[row] = bias * swingCorrection_;
        // The swing correction is never negative: the row only pushes.
        info->m_lowerLimit[row] = 0;
        info->m_upperLimit[row] = SIMD_INFINITY;
        row += skip;
    }
    // If the swing row was not written, this one takes its place as the fourth row, leaving no
    // hole.
    if (twistPast_) {
        const btVector3 ax1 = twistAxis_ * relaxation * relaxation;
        for (int c = 0; c < 3; ++c) {
            J1[row + c] = ax1[c];
            J2[row + c] = -ax1[c];
        }
        info->m_constraintError[row] = bias * twistCorrection_;
        if (getTwistSpan() > 0) {
            info->m_lowerLimit[row] = twistCorrection_ > 0 ? 0 : -SIMD_INFINITY;
            info->m_upperLimit[row] = twistCorrection_ > 0 ? SIMD_INFINITY : 0;
        } else {
            // A zero twist span locks the twist, so the row may act in both directions.
            info->m_lowerLimit[row] = -SIMD_INFINITY;
            info->m_upperLimit[row] = SIMD_INFINITY;
        }
    }
}

}  // namespace eng::detail

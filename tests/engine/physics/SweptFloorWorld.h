#pragma once

// A plain Bullet world that moves bodies as the game's does (SweptWorld), with a 40 x 40 m
// floor whose top is at y = 0: for tests of the step code without the engine's objects.
// A fixture derives from it, adds its bodies and removes them in its own destructor.

#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <memory>

#include "engine/physics/SweptWorld.h"

struct SweptFloorWorld {
    SweptFloorWorld() {
        world = std::make_unique<eng::detail::SweptWorld>(&dispatcher, &broadphase, &solver, &config);
        floor.setCollisionShape(&floorShape);
        floor.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(0, -0.5f, 0)));
        world->addCollisionObject(&floor);
    }
    ~SweptFloorWorld() { world->removeCollisionObject(&floor); }
    SweptFloorWorld(const SweptFloorWorld&) = delete;
    SweptFloorWorld& operator=(const SweptFloorWorld&) = delete;

    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    std::unique_ptr<eng::detail::SweptWorld> world;
    btBoxShape floorShape{btVector3(20, 0.5f, 20)};
    btCollisionObject floor;
};

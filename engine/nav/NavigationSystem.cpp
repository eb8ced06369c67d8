/*
 * Turns the scene's static colliders into a Detour navigation mesh and moves the signed-in agents
 * over it as one crowd. ensureMesh() gathers triangles into a Geometry and Impl::build() runs them
 * through Recast into Detour; this happens lazily, from nearestPoint() or animate(), and a failure
 * is remembered until the next clear. Each animate() then pushes agent settings and targets into
 * the crowd, steps it once, and copies positions and velocities back. An agent's crowd index ties
 * it to its slot in the current crowd, so it must be reset whenever that crowd is freed while the
 * agent stays signed in.
 */
#include "engine/nav/NavigationSystem.h"

#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/math/MathUtil.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"

namespace eng {

namespace {

constexpr int kMaxAgents = 128;
// Voxel size in metres, sideways and upwards. Smaller cells follow the geometry more closely but
// cost build time and memory.
constexpr float kCell = 0.2f, kCellHeight = 0.1f;
constexpr float kAgentHeight = 1.8f, kAgentClimb = 0.4f, kAgentRadius = 0.3f, kMaxSlope = 45;
// Searches reach 2 m to each side but 4 m up and down, so a point well above the floor still finds
// it.
const float kSearch[3] = {2, 4, 2};  // half extents of nearest-point searches

// The crowd's obstacle avoidance tries velocities on rings round the desired one, refined
// round the best a few times (samples: (divisions * rings + 1) * depth), each scored
// against every neighbour and nearby wall. Detour's default of 7 * 2 refined 5 times
// (75 samples) was a fifth of the crowded wave's frame. An agent with other agents in
// reach takes 45 samples (7 * 2, 3 times: it still finds the gap between two others);
// one alone, steering round walls only, 22 (5 * 2, twice).
constexpr unsigned char kAvoidAlone = 0, kAvoidInCompany = 1;
// The weights are the same for both presets; just the sampling pattern differs, so an agent
// changing preset keeps its steering preferences and pays a different cost.
dtObstacleAvoidanceParams avoidance(unsigned char divisions, unsigned char rings, unsigned char depth) {
    dtObstacleAvoidanceParams p{};
    p.velBias = 0.4f;
    p.weightDesVel = 2.0f;
    p.weightCurVel = 0.75f;
    p.weightSide = 0.75f;
    p.weightToi = 2.5f;
    p.horizTime = 2.5f;
    p.gridSize = 33;
    p.adaptiveDivs = divisions;
    p.adaptiveRings = rings;
    p.adaptiveDepth = depth;
    return p;
}

// Flat arrays as Recast takes them: three floats per vertex and three indices per triangle. The
// colliders share one vertex list, so each must offset its indices by the vertices already there.
struct Geometry {
    std::vector<float> verts;
    std::vector<int> tris;
    void add(Vec3 p) {
        verts.push_back(p.x);
        verts.push_back(p.y);
        verts.push_back(p.z);
    }
};

void addBox(Geometry& g, const BoxCollider& box) {
    const Mat4 m = box.transform().localToWorld();
    const int base = static_cast<int>(g.verts.size() / 3);
    const Vec3 h = box.size * 0.5f;
    // The bits of i choose the corner's sides: bit 0 for x, bit 1 for y, bit 2 for z. Corner 5
    // (binary 101) is +x, -y, +z. The face table relies on this numbering.
    for (int i = 0; i < 8; ++i)
        g.add(m.transformPoint(box.center + Vec3{(i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z}));
    // Twelve triangles, wound so that Recast sees the tops as walkable (counter-clockwise
    // from above in its right-handed view of our left-handed axes: x, y, z kept).
    static const int faces[12][3] = {{0, 2, 1}, {1, 2, 3}, {4, 5, 6}, {5, 7, 6}, {0, 1, 4}, {1, 5, 4},
                                     {2, 6, 3}, {3, 6, 7}, {0, 4, 2}, {2, 4, 6}, {1, 3, 5}, {3, 7, 5}};
    // With one box already added, base is 8 and the top face {2, 6, 3} becomes 10, 14, 11. Its
    // cross product (6 - 2) x (3 - 2) points to +y, which is what makes it walkable.
    for (const auto& f : faces)
        for (int k : f) g.tris.push_back(base + k);
}

void addMesh(Geometry& g, const MeshCollider& mc) {
    if (!mc.mesh) return;
    const Mat4 m = mc.transform().localToWorld();
    const int base = static_cast<int>(g.verts.size() / 3);
    for (const Vec3& p : mc.mesh->positions) g.add(m.transformPoint(p));
    // Written as i + 2 < size so that an empty index list cannot underflow, and a trailing partial
    // triangle is dropped: 7 indices give two triangles.
    for (size_t i = 0; i + 2 < mc.mesh->indices.size(); i += 3) {
        g.tris.push_back(base + static_cast<int>(mc.mesh->indices[i]));
        g.tris.push_back(base + static_cast<int>(mc.mesh->indices[i + 1]));
        g.tris.push_back(base + static_cast<int>(mc.mesh->indices[i + 2]));
    }
}

}  // namespace

// Owns the Detour objects. After build() either all three pointers are set or all are null, which
// is why animate() may use the crowd once ensureMesh() has returned true.
struct NavigationSystem::Impl {
    dtNavMesh* mesh = nullptr;
    dtNavMeshQuery* query = nullptr;
    dtCrowd* crowd = nullptr;
    dtQueryFilter filter;
    bool failed = false;  // nothing walkable: do not rebuild every frame

    ~Impl() { clear(); }
    // The crowd and the query both refer to the mesh, so they go before it. Resetting `failed` as
    // well is what lets a new scene or invalidate() try another build.
    void clear() {
        if (crowd) dtFreeCrowd(crowd);
        if (query) dtFreeNavMeshQuery(query);
        if (mesh) dtFreeNavMesh(mesh);
        crowd = nullptr;
        query = nullptr;
        mesh = nullptr;
        failed = false;
    }

    // Voxelises the triangles, finds the walkable regions, traces them into polygons and packs
    // those for Detour. Anything from an earlier build is freed first, and a failing exit goes
    // through fail().
    bool build(const Geometry& g) {
        clear();
        if (g.tris.empty()) return fail();
        rcContext ctx(false);
        rcConfig cfg{};
        cfg.cs = kCell;
        cfg.ch = kCellHeight;
        cfg.walkableSlopeAngle = kMaxSlope;
        // Recast counts in cells here. Height and radius round up so that clearance is not
        // underestimated, and climb rounds down so that steps are not overestimated: a radius of
        // 0.3 over 0.2 is 1.5, hence 2 cells or 0.4 m kept from walls.
        cfg.walkableHeight = static_cast<int>(std::ceil(kAgentHeight / cfg.ch));
        cfg.walkableClimb = static_cast<int>(std::floor(kAgentClimb / cfg.ch));
        cfg.walkableRadius = static_cast<int>(std::ceil(kAgentRadius / cfg.cs));
        cfg.maxEdgeLen = static_cast<int>(12 / cfg.cs);
        cfg.maxSimplificationError = 1.3f;
        // Areas are in cells too: an isolated patch under 64 cells, about 1.6 m by 1.6 m, is
        // discarded, and regions under 400 cells are merged into a neighbour where possible.
        cfg.minRegionArea = 8 * 8;
        cfg.mergeRegionArea = 20 * 20;
        cfg.maxVertsPerPoly = 6;
        cfg.detailSampleDist = cfg.cs * 6;
        cfg.detailSampleMaxError = cfg.ch;
        const int nverts = static_cast<int>(g.verts.size() / 3), ntris = static_cast<int>(g.tris.size() / 3);
        rcCalcBounds(g.verts.data(), nverts, cfg.bmin, cfg.bmax);
        // Keep the grid to the play area: far scenery does not need paths.
        for (int a : {0, 2}) {
            // Limits the grid to 1000 cells a side. Geometry from -300 to 50 along x is cut to
            // -100 to 50, or 750 cells; height is left as it is.
            cfg.bmin[a] = std::max(cfg.bmin[a], -100.f);
            cfg.bmax[a] = std::min(cfg.bmax[a], 100.f);
        }
        rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);

        rcHeightfield* solid = rcAllocHeightfield();
        rcCompactHeightfield* chf = rcAllocCompactHeightfield();
        rcContourSet* cset = rcAllocContourSet();
        rcPolyMesh* pmesh = rcAllocPolyMesh();
        rcPolyMeshDetail* dmesh = rcAllocPolyMeshDetail();
        // Must run on each way out once the Recast objects are allocated: on a failed stage, and
        // after Detour has packed its own copy of the data.
        auto cleanup = [&] {
            rcFreeHeightField(solid);
            rcFreeCompactHeightfield(chf);
            rcFreeContourSet(cset);
            rcFreePolyMesh(pmesh);
            rcFreePolyMeshDetail(dmesh);
        };
        std::vector<unsigned char> areas(static_cast<size_t>(ntris), 0);
        bool ok = rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch);
        if (ok) {
            // Marks triangles by the slope of their upward normal, so winding matters. The rest
            // keep area 0, the null area, and are still rasterised, which makes walls and steep
            // faces obstacles rather than holes.
            rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, g.verts.data(), nverts, g.tris.data(), ntris,
                                    areas.data());
            ok = rcRasterizeTriangles(&ctx, g.verts.data(), nverts, g.tris.data(), areas.data(), ntris, *solid,
                                      cfg.walkableClimb);
        }
        if (ok) {
            // The order matters: the first filter makes low obstacles within climb height walkable
            // again, and the ledge filter must run afterwards to have the last word on drops. The
            // third removes floor without headroom.
            rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
            rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
            rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);
            // Each stage reads the result of the one before, and the chain stops at the first
            // failure. Eroding by the agent radius lets paths treat an agent as a point, and the
            // regions need the distance field.
            ok = rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf) &&
                 rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf) && rcBuildDistanceField(&ctx, *chf) &&
                 rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea) &&
                 rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset) &&
                 rcBuildPolyMesh(&ctx, *cset, cfg.maxVertsPerPoly, *pmesh) &&
                 rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *dmesh);
        }
        if (!ok || pmesh->npolys == 0) {
            cleanup();
            return fail();
        }
        for (int i = 0; i < pmesh->npolys; ++i) {
            // Detour's filter accepts a polygon when its flags share a bit with the include mask,
            // so flags left at 0 would make it unreachable.
            if (pmesh->areas[i] == RC_WALKABLE_AREA) pmesh->areas[i] = 0;
            pmesh->flags[i] = 1;
        }
        dtNavMeshCreateParams params{};
        params.verts = pmesh->verts;
        params.vertCount = pmesh->nverts;
        params.polys = pmesh->polys;
        params.polyAreas = pmesh->areas;
        params.polyFlags = pmesh->flags;
        params.polyCount = pmesh->npolys;
        params.nvp = pmesh->nvp;
        params.detailMeshes = dmesh->meshes;
        params.detailVerts = dmesh->verts;
        params.detailVertsCount = dmesh->nverts;
        params.detailTris = dmesh->tris;
        params.detailTriCount = dmesh->ntris;
        // Detour takes these in metres, unlike the cell counts in the Recast config.
        params.walkableHeight = kAgentHeight;
        params.walkableRadius = kAgentRadius;
        params.walkableClimb = kAgentClimb;
        rcVcopy(params.bmin, pmesh->bmin);
        rcVcopy(params.bmax, pmesh->bmax);
        params.cs = cfg.cs;
        params.ch = cfg.ch;
        params.buildBvTree = true;
        unsigned char* data = nullptr;
        int size = 0;
        ok = dtCreateNavMeshData(&params, &data, &size);
        cleanup();
        if (!ok) return fail();
        mesh = dtAllocNavMesh();
        // With DT_TILE_FREE_DATA the mesh owns the buffer once init succeeds. On failure it is
        // still ours, so it is freed here before fail() frees the mesh object.
        if (dtStatusFailed(mesh->init(data, size, DT_TILE_FREE_DATA))) {
            dtFree(data);
            return fail();
        }
        query = dtAllocNavMeshQuery();
        crowd = dtAllocCrowd();
        // The query may visit up to 2048 nodes in a search, and the crowd is laid out for agents
        // of radius up to 1 m.
        if (dtStatusFailed(query->init(mesh, 2048)) || !crowd->init(kMaxAgents, 1.0f, mesh)) return fail();
        const dtObstacleAvoidanceParams alone = avoidance(5, 2, 2), inCompany = avoidance(7, 2, 3);
        // Set after crowd init, which fills the preset slots with Detour's defaults. The crowd
        // copies the values, so locals are enough.
        crowd->setObstacleAvoidanceParams(kAvoidAlone, &alone);
        crowd->setObstacleAvoidanceParams(kAvoidInCompany, &inCompany);
        filter.setIncludeFlags(0xffff);
        filter.setExcludeFlags(0);
        return true;
    }

    bool fail() {
        // clear() resets `failed`, so the flag has to be set after it.
        clear();
        failed = true;
        return false;
    }

    bool nearest(Vec3 p, Vec3& out, dtPolyRef& ref) {
        if (!query) return false;
        float pos[3] = {p.x, p.y, p.z}, res[3];
        // Detour can report success with a zero reference when no polygon lies in the search box,
        // so both are checked. `out` is left untouched on failure.
        if (dtStatusFailed(query->findNearestPoly(pos, kSearch, &filter, &ref, res)) || !ref) return false;
        out = {res[0], res[1], res[2]};
        return true;
    }
};

NavigationSystem::NavigationSystem() : impl_(std::make_unique<Impl>()) {}
// Defined here, where Impl is complete, because the unique_ptr needs the full type to delete it.
NavigationSystem::~NavigationSystem() = default;

void NavigationSystem::remove(NavMeshAgent& a) {
    // The slot is released while the index is still known. After a clear there is no crowd left to
    // tell, and just the index and the sign-in are dropped.
    if (a.crowdIndex() >= 0 && impl_->crowd) impl_->crowd->removeAgent(a.crowdIndex());
    a.setCrowdIndex(-1);
    Handle<NavMeshAgent> h(a);
    agents_.erase(std::remove(agents_.begin(), agents_.end(), h), agents_.end());
}

bool NavigationSystem::hasNavMesh() const { return impl_->mesh != nullptr; }

void NavigationSystem::invalidate() {
    // The indices point into the crowd about to be freed. At -1, animate() places the agents
    // afresh in the next one.
    for (auto& a : agents_)
        if (a) a->setCrowdIndex(-1);
    impl_->clear();
}

bool NavigationSystem::ensureMesh() {
    if (impl_->mesh) return true;
    // Without the `failed` test a scene with nothing to walk on would be gathered, built and
    // warned about again each frame.
    if (impl_->failed || !scene_) return false;
    Geometry g;
    for (auto* b : scene_->findComponents<BoxCollider>())
        if (b->enabled() && !b->isTrigger && !b->attachedRigidbody()) addBox(g, *b);
    for (auto* m : scene_->findComponents<MeshCollider>())
        if (m->enabled() && !m->isTrigger && !m->attachedRigidbody()) addMesh(g, *m);
    if (!impl_->build(g)) {
        scene_->engine().log().warning("Navigation: no walkable surface in the scene");
        return false;
    }
    return true;
}

bool NavigationSystem::nearestPoint(Vec3 p, Vec3& out) {
    dtPolyRef ref = 0;
    // The first call in a scene may pay for the whole mesh build, and the search runs only if that
    // succeeded.
    return ensureMesh() && impl_->nearest(p, out, ref);
}

void NavigationSystem::sceneCreated(Scene& scene) {
    scene_ = &scene;
    impl_->clear();
    agents_.clear();
}

void NavigationSystem::sceneUnloading(Scene&) {
    agents_.clear();
    impl_->clear();
    scene_ = nullptr;
}

// Works in two passes round a single crowd step, so that the agents steer from one common state
// instead of seeing neighbours that have already moved.
void NavigationSystem::animate(float dt) {
    // Handles of destroyed agents go first, because both loops below dereference without a check.
    agents_.erase(std::remove_if(agents_.begin(), agents_.end(), [](const Handle<NavMeshAgent>& h) { return !h; }),
                  agents_.end());
    if (agents_.empty() || dt <= 0 || !ensureMesh()) return;
    dtCrowd& crowd = *impl_->crowd;
    for (auto& h : agents_) {
        NavMeshAgent& a = *h;
        if (!a.isActiveAndEnabled()) continue;
        dtCrowdAgentParams p{};
        p.radius = a.radius;
        p.height = a.height;
        p.maxSpeed = std::max(0.f, a.speed);
        p.maxAcceleration = std::max(0.f, a.acceleration);
        // Ranges grow with the agent: the default radius of 0.4 looks 4.8 m ahead for neighbours
        // and walls and 12 m for path shortcuts.
        p.collisionQueryRange = a.radius * 12;
        p.pathOptimizationRange = a.radius * 30;
        p.separationWeight = 2;
        p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                        DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
        const dtCrowdAgent* placed = a.crowdIndex() >= 0 ? crowd.getAgent(a.crowdIndex()) : nullptr;
        // The neighbour count dates from the previous crowd step. An agent not yet placed has
        // none, so it starts with the finer preset.
        p.obstacleAvoidanceType = placed && placed->nneis == 0 ? kAvoidAlone : kAvoidInCompany;
        if (a.crowdIndex() < 0) {
            Vec3 at;
            dtPolyRef ref = 0;
            // An agent too far from the mesh, or one that finds the crowd full, is skipped and
            // tried again next frame. Its dirty flag stays set, so the destination is requested
            // once it has a slot.
            if (!impl_->nearest(a.transform().position(), at, ref)) continue;
            float pos[3] = {at.x, at.y, at.z};
            int idx = crowd.addAgent(pos, &p);
            if (idx < 0) continue;
            a.setCrowdIndex(idx);
        } else {
            crowd.updateAgentParameters(a.crowdIndex(), &p);
        }
        // The crowd needs a polygon as well as a point, so the destination is searched again here.
        // This precedes the distance check below, which can then cancel a target the agent has
        // already reached.
        if (a.destinationDirty()) {
            Vec3 target;
            dtPolyRef ref = 0;
            if (impl_->nearest(a.destination(), target, ref)) {
                float t[3] = {target.x, target.y, target.z};
                crowd.requestMoveTarget(a.crowdIndex(), ref, t);
            }
            a.clearDestinationDirty();
        }
        // Close enough: stop rather than shuffle round the point.
        if (a.hasDestination() && a.remainingDistance() <= std::max(0.05f, a.stoppingDistance))
            crowd.resetMoveTarget(a.crowdIndex());
    }
    crowd.update(dt, nullptr);
    for (auto& h : agents_) {
        NavMeshAgent& a = *h;
        if (a.crowdIndex() < 0 || !a.isActiveAndEnabled()) continue;
        const dtCrowdAgent* ag = crowd.getAgent(a.crowdIndex());
        if (!ag || !ag->active) continue;
        // The crowd owns the position of a placed agent: the transform is overwritten here at each
        // move, so moving the object by hand does not last. Disabling and enabling the agent
        // places it anew from its transform.
        Vec3 pos{ag->npos[0], ag->npos[1], ag->npos[2]};
        Vec3 vel{ag->vel[0], ag->vel[1], ag->vel[2]};
        a.setVelocity(vel);
        a.transform().setPosition(pos);
        // Dropping the vertical part keeps the agent upright on slopes. The limit is a squared
        // speed, so below 0.1 m/s it keeps its facing, which also avoids normalising a zero
        // vector.
        Vec3 flat{vel.x, 0, vel.z};
        if (a.updateRotation && flat.lengthSquared() > 0.01f)
            a.transform().setRotation(Quat::lookRotation(flat.normalized()));
    }
}

}  // namespace eng

#include "content/creatures/RubbleClearance.h"

#include "engine/core/Scene.h"

namespace content::creatures {

void RubbleClearance::reflect(eng::Reflector& r) { r.field("lifetime", lifetime); }

// A piece waits inactive inside its statue; its first start is the break.
void RubbleClearance::start() { scene().destroy(gameObject(), lifetime); }

}  // namespace content::creatures

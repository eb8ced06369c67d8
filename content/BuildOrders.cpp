#include "content/Content.h"

namespace content {

eng::BuildOrder mainBuildOrder() {
    return {"main", {"StartMenu"}};
}

eng::BuildOrder wavesBuildOrder() {
    return {"waves", {"StartMenu"}};
}

}  // namespace content

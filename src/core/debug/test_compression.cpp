#include "engine/scene/component.h"

namespace mivo {

/// A place in a scene for trying out compression. It does nothing of itself.
class TestCompression : public Component {};

MIVO_COMPONENT(TestCompression);

}  // namespace mivo

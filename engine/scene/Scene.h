#pragma once
// The root of a running scene graph. Ownership: the director retains the running scene; the
// scene owns its children like any node.

#include "engine/scene/Node.h"

namespace engine {

class Scene : public Node {
public:
    /// A scene the size of the design resolution, autoreleased.
    static Scene* create();
    bool init() override;
    const char* typeName() const override { return "Scene"; }

protected:
    Scene() = default;
};

}  // namespace engine

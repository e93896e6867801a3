#include "engine/base/Ref.h"

#include <cassert>
#include <cstdlib>

#include "engine/base/Log.h"

namespace engine {

Ref::~Ref() = default;

void Ref::retain() {
    assert(m_referenceCount > 0 && "retain of a dead object");
    ++m_referenceCount;
}

void Ref::release() {
    if (m_referenceCount == 0) {
        // A double release would corrupt memory later; stop here where the fault is.
        log("REF: release of an object with no references left");
        std::abort();
    }
    if (--m_referenceCount == 0) delete this;
}

}  // namespace engine

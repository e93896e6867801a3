/*
 * Checks that a frame the engine skipped would have looked like the last picture drawn. Each
 * picture passes through remember(), which replaces the reference draw list, the texture
 * references and the per-node fingerprints together, so the scene must still stand as that list
 * shows it. After a skipped frame, afterFrame() draws the scene into a scratch list and tries the
 * cheap comparison of lists before it rasterises both pictures. Only a real difference leads to a
 * second walk of the scene, which finds the nodes behind it by their fingerprints.
 */
#include "tests/kit/StaleFrameCheck.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <set>
#include <sstream>
#include <utility>

#include "OffscreenTarget.h"
#include "engine/base/Image.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/platform/SceneDump.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace mgtest {

// The list holds bare texture pointers, so the references taken in remember() keep them usable
// after the scene lets go. A copy would release the same references twice, so a Picture stays
// behind its unique_ptr.
struct StaleFrameCheck::Picture {
    engine::DrawList list;
    float designWidth = 0.f;
    float designHeight = 0.f;
    std::vector<std::pair<engine::Texture2D*, uint32_t>> textures;  // retained, with their generation

    ~Picture() {
        for (auto& [texture, generation] : textures) texture->release();
    }
    // True while every texture still holds the pixels it had when the picture was drawn.
    bool texturesUnchanged() const {
        for (const auto& [texture, generation] : textures) {
            // A texture refilled in place keeps its address, so comparing draw lists can't show
            // the change; the generation can.
            if (texture->generation() != generation) return false;
        }
        return true;
    }
};

// The name is a bare pointer, so typeName() must return text that outlives the node, which may be
// gone when the next comparison runs.
struct StaleFrameCheck::Drawn {
    const char* type;
    uint64_t geometry;
};

namespace {

constexpr size_t kNamedNodes = 8;  // per report

// 255 leaves the other factor as it is; 128 with 128 gives (16384 + 127) / 255 = 64. The product
// is computed as int, so it can't overflow.
uint8_t modulate(uint8_t a, uint8_t b) { return static_cast<uint8_t>((a * b + 127) / 255); }

// Takes the hash so far, so calls chain and the order of the data counts. Overflow of the unsigned
// product simply wraps.
uint64_t mix(uint64_t hash, const void* data, size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) {
        hash ^= bytes[i];
        hash *= 1099511628211ull;
    }
    return hash;
}

// What a node itself appends to a frame (children excluded), as one number.
uint64_t geometryOf(const engine::DrawList& list) {
    uint64_t hash = 1469598103934665603ull;
    for (const engine::DrawVertex& v : list.vertices()) hash = mix(hash, &v, sizeof v);
    for (int i : list.indices()) hash = mix(hash, &i, sizeof i);
    for (const engine::DrawCommand& cmd : list.commands()) {
        const uint32_t generation = cmd.texture ? cmd.texture->generation() : 0;
        // The address stands for the texture's identity, so these numbers can only be compared
        // within one run.
        const void* texture = cmd.texture;
        hash = mix(hash, &texture, sizeof texture);
        hash = mix(hash, &generation, sizeof generation);
        hash = mix(hash, &cmd.indexCount, sizeof cmd.indexCount);
    }
    return hash;
}

// Node::visit's order and inheritance, one node's own drawing at a time.
template <typename Out>
void walk(engine::Node* node, const engine::VisitState& parent, engine::DrawList& scratch, Out& out) {
    // Hides the whole subtree, not just this node.
    if (!node->isVisible()) return;
    engine::VisitState state;
    state.transform = parent.transform * node->getNodeToParentTransform();
    state.opacity = modulate(node->getOpacity(), parent.opacity);
    const engine::Color3B& c = node->getColor();
    state.color =
        engine::Color3B(modulate(c.r, parent.color.r), modulate(c.g, parent.color.g), modulate(c.b, parent.color.b));
    const std::vector<engine::Node*>& children = node->getChildren();
    size_t i = 0;
    // Stops at the first child that is not negative, so it relies on the children being sorted by
    // z order. The index carries on into the last loop, which draws the rest over the node.
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) walk(children[i], state, scratch, out);
    // The scratch list is shared with the recursion, so it is cleared after the children behind
    // have used it; otherwise their triangles would count as this node's.
    scratch.clear();
    node->draw(scratch, state.transform, state.opacity, state.color);
    if (!scratch.empty()) out(node, geometryOf(scratch));
    for (; i < children.size(); ++i) walk(children[i], state, scratch, out);
}

template <typename Out>
void walkScene(Out& out) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) return;
    engine::DrawList scratch;
    walk(scene, engine::VisitState(), scratch, out);
}

// Textures are compared by address only; the caller must also check texturesUnchanged().
bool sameCommands(const engine::DrawList& a, const engine::DrawList& b) {
    if (a.commands().size() != b.commands().size()) return false;
    for (size_t i = 0; i < a.commands().size(); ++i) {
        const engine::DrawCommand& x = a.commands()[i];
        const engine::DrawCommand& y = b.commands()[i];
        if (x.texture != y.texture || x.firstIndex != y.firstIndex || x.indexCount != y.indexCount) return false;
    }
    return true;
}

bool sameList(const engine::DrawList& a, const engine::DrawList& b) {
    const auto& va = a.vertices();
    const auto& vb = b.vertices();
    // The size test comes first so that memcmp stays inside both arrays, and empty arrays skip it
    // because their data() may be null. Values that are equal but differ in bits count as
    // different, which only costs a rasterisation.
    return va.size() == vb.size() && a.indices() == b.indices() && sameCommands(a, b) &&
           (va.empty() || std::memcmp(va.data(), vb.data(), va.size() * sizeof(engine::DrawVertex)) == 0);
}

// Pixels of two same-size RGBA images that differ, and their bounding box (x, y, w, h).
int countDifferences(const engine::Image& a, const engine::Image& b, int box[4]) {
    // The box starts inside out so that the first differing pixel sets all four edges: a single
    // one at (10, 20) gives 10, 20, 1, 1. With no difference the width and height come out
    // negative, so the box means something only when the count is above 0.
    int differing = 0, x0 = a.width, y0 = a.height, x1 = -1, y1 = -1;
    for (int y = 0; y < a.height; ++y) {
        const uint8_t* ra = a.row(y);
        const uint8_t* rb = b.row(y);
        if (std::memcmp(ra, rb, a.stride()) == 0) continue;
        for (int x = 0; x < a.width; ++x) {
            if (std::memcmp(ra + x * 4, rb + x * 4, 4) == 0) continue;
            ++differing;
            x0 = std::min(x0, x);
            x1 = std::max(x1, x);
            y0 = std::min(y0, y);
            y1 = std::max(y1, y);
        }
    }
    box[0] = x0;
    box[1] = y0;
    box[2] = x1 - x0 + 1;
    box[3] = y1 - y0 + 1;
    return differing;
}

}  // namespace

StaleFrameCheck::StaleFrameCheck(int width, int height) : m_width(width), m_height(height) {}

// Defined here because the unique_ptr members need the complete Picture and OffscreenTarget types
// to delete them.
StaleFrameCheck::~StaleFrameCheck() = default;

bool StaleFrameCheck::wantedByEnvironment() {
    const char* value = std::getenv("MG_CHECK_STALE_FRAMES");
    // Unset, empty and "0" mean off; other text, even "no", means on.
    return value && *value && std::strcmp(value, "0") != 0;
}

void StaleFrameCheck::remember(const engine::DrawList& list, float designWidth, float designHeight) {
    auto picture = std::make_unique<Picture>();
    picture->list = list;
    picture->designWidth = designWidth;
    picture->designHeight = designHeight;
    std::set<engine::Texture2D*> seen;
    for (const engine::DrawCommand& cmd : list.commands()) {
        // A texture used by several commands is listed once, so each retain has exactly one
        // release.
        if (!cmd.texture || !seen.insert(cmd.texture).second) continue;
        cmd.texture->retain();
        picture->textures.push_back({cmd.texture, cmd.texture->generation()});
    }
    // The old picture goes only now, after the new one has retained its textures, so one used by
    // both never loses its last reference in between.
    m_last = std::move(picture);
    m_lastNodes.clear();
    auto record = [this](engine::Node* node, uint64_t geometry) {
        m_lastNodes.push_back(Drawn{node->typeName(), geometry});
    };
    walkScene(record);
}

void StaleFrameCheck::render(const engine::DrawList& list, float designWidth, float designHeight) {
    ++m_drawn;
    remember(list, designWidth, designHeight);
}

void StaleFrameCheck::pictureRedrawn() {
    engine::Director* director = engine::Director::getInstance();
    director->drawScene(m_scratch);
    const engine::Size design = director->getWinSize();
    remember(m_scratch, design.width, design.height);
}

// A missing target or a failed read also answers 0, which afterFrame() treats as the same picture.
int StaleFrameCheck::differingPixels(const engine::DrawList& now, int box[4]) {
    if (!m_target) {
        std::string reason;
        m_target = player::OffscreenTarget::create(m_width, m_height, reason);
        if (!m_target) {
            engine::log("STALE: no offscreen target to compare with: %s", reason.c_str());
            return 0;
        }
    }
    // One target in turn: each read takes what the render before it drew.
    const engine::Size design = engine::Director::getInstance()->getWinSize();
    engine::Image a, b;
    // Each list is drawn at its own design size, so a change of that size shows up as differing
    // pixels.
    m_target->render(m_last->list, m_last->designWidth, m_last->designHeight);
    if (!m_target->readPixels(a)) return 0;
    m_target->render(now, design.width, design.height);
    // countDifferences() indexes both images with the first one's size, so the sizes must match.
    if (!m_target->readPixels(b) || a.width != b.width || a.height != b.height) return 0;
    return countDifferences(a, b, box);
}

void StaleFrameCheck::afterFrame(bool drew) {
    ++m_frames;
    // After a drawn frame, render() has already stored the new reference; before the first picture
    // there is nothing to compare with.
    if (drew || !m_last) return;
    ++m_compared;
    engine::Director* director = engine::Director::getInstance();
    director->drawScene(m_scratch);
    const engine::Size design = director->getWinSize();
    // The same list under another design size can land on other pixels, so equal lists alone prove
    // nothing.
    const bool sameSize = design.width == m_last->designWidth && design.height == m_last->designHeight;
    // Identical lists over unchanged textures give identical pixels: nothing to rasterise.
    if (sameSize && m_last->texturesUnchanged() && sameList(m_scratch, m_last->list)) return;
    int box[4] = {0, 0, 0, 0};
    int differing = 0;
    std::string what;
    // The old pixels can't be rasterised any more, so this counts as stale without a comparison
    // and the box is the whole window.
    if (!m_last->texturesUnchanged()) {
        what = "a texture of the last drawn picture got new pixels";
        box[2] = m_width;
        box[3] = m_height;
    } else {
        differing = differingPixels(m_scratch, box);
        if (differing == 0) return;  // different triangles, the same picture
        what = std::to_string(differing) + " pixels differ";
    }
    ++m_stale;
    if (m_reports.size() < kKeptReports) {
        // Must run before remember() below, which overwrites the fingerprints that
        // nodesThatChanged() reads.
        std::ostringstream report;
        report << "frame " << m_frames << " was skipped, but drawn anyway it is not the last drawn picture: " << what
               << " (window box " << box[0] << "," << box[1] << " " << box[2] << "x" << box[3] << "); "
               << nodesThatChanged();
        m_reports.push_back(report.str());
    }
    // The true picture is the reference from here on, so one miss is reported once.
    remember(m_scratch, design.width, design.height);
}

std::string StaleFrameCheck::nodesThatChanged() const {
    // Match the nodes drawing now against the last drawn frame by type and geometry: what is left
    // on either side drew differently (moved, recoloured, retextured, appeared or went).
    std::multiset<std::pair<std::string, uint64_t>> before;
    // A multiset, because identical nodes share a key: if one of three equal sprites goes, exactly
    // one entry is left over.
    for (const Drawn& d : m_lastNodes) before.insert({d.type, d.geometry});
    std::vector<std::string> changedLines;
    std::set<std::string> types;
    auto match = [&](engine::Node* node, uint64_t geometry) {
        auto it = before.find({node->typeName(), geometry});
        if (it != before.end()) {
            // Erases by iterator to use up one entry; erasing by key would drop all its twins.
            before.erase(it);
            return;
        }
        types.insert(node->typeName());
        changedLines.push_back(engine::dumpNodeLine(node, true));
    };
    walkScene(match);
    // A node that moved appears on both sides, as a line drawn now and as an entry left here, but
    // its type is named once.
    for (const auto& [type, geometry] : before) types.insert(type);  // drawn then, not now
    if (types.empty()) return "no node drew differently: the difference comes from outside the scene graph";
    std::ostringstream out;
    out << "node types involved:";
    for (const std::string& t : types) out << " " << t;
    if (!changedLines.empty()) out << "; drawing differently now:";
    // With 11 changed nodes, 8 are printed and the next line says 3 more.
    for (size_t i = 0; i < changedLines.size() && i < kNamedNodes; ++i) out << "\n    " << changedLines[i];
    if (changedLines.size() > kNamedNodes) out << "\n    ... and " << changedLines.size() - kNamedNodes << " more";
    if (!before.empty()) out << "\n    (" << before.size() << " drawing(s) of the last drawn frame changed or went)";
    return out.str();
}

std::string StaleFrameCheck::summary() const {
    if (m_stale == 0) return std::string();
    std::ostringstream out;
    // The total can exceed the reports listed: 7 stale frames still give 5 reports.
    out << m_stale << " of " << m_compared << " skipped frames showed a stale picture:";
    for (const std::string& r : m_reports) out << "\n  " << r;
    return out.str();
}

}  // namespace mgtest

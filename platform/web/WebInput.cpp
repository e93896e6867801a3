#include "WebInput.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <array>

#include "WebSession.h"

// clang-format off
// The canvas's top-left corner in the page's client coordinates (CSS pixels).
EM_JS(void, mgweb_canvas_origin, (const char* selector, double* x, double* y), {
    var canvas = document.querySelector(UTF8ToString(selector));
    var rect = canvas ? canvas.getBoundingClientRect() : { left: 0, top: 0 };
    HEAPF64[x >> 3] = rect.left;
    HEAPF64[y >> 3] = rect.top;
});
// clang-format on

namespace web {

namespace {

// Browsers number touches with arbitrary identifiers; the engine gets small finger numbers. The
// mouse is finger 0, so touches take the lowest free slot from 1 when the mouse is down.
constexpr int kFingers = 10;

struct InputState {
    WebSession* session = nullptr;
    std::string canvas;
    std::array<long, kFingers> touchIds{};
    std::array<bool, kFingers> used{};
    bool mouseDown = false;
    double pixelRatio = 1.0;  // canvas pixels per CSS pixel
};

InputState& input() {
    static InputState state;
    return state;
}

int fingerOf(long identifier, bool claim) {
    InputState& s = input();
    for (int i = 0; i < kFingers; ++i) {
        if (s.used[i] && s.touchIds[i] == identifier) return i;
    }
    if (!claim) return -1;
    for (int i = s.mouseDown ? 1 : 0; i < kFingers; ++i) {
        if (!s.used[i]) {
            s.used[i] = true;
            s.touchIds[i] = identifier;
            return i;
        }
    }
    return -1;
}

// CSS pixels inside the canvas -> canvas pixels.
void canvasRatio() {
    InputState& s = input();
    double cssWidth = 0.0, cssHeight = 0.0;
    int width = 0, height = 0;
    if (emscripten_get_element_css_size(s.canvas.c_str(), &cssWidth, &cssHeight) != EMSCRIPTEN_RESULT_SUCCESS) return;
    if (emscripten_get_canvas_element_size(s.canvas.c_str(), &width, &height) != EMSCRIPTEN_RESULT_SUCCESS) return;
    if (cssWidth > 0.0) s.pixelRatio = width / cssWidth;
}

EM_BOOL onTouch(int type, const EmscriptenTouchEvent* event, void*) {
    InputState& s = input();
    int phase = 0;
    switch (type) {
    case EMSCRIPTEN_EVENT_TOUCHSTART:
        phase = 0;
        break;
    case EMSCRIPTEN_EVENT_TOUCHMOVE:
        phase = 1;
        break;
    case EMSCRIPTEN_EVENT_TOUCHEND:
        phase = 2;
        break;
    default:
        phase = 3;
        break;
    }
    if (phase == 0) canvasRatio();
    for (int i = 0; i < event->numTouches; ++i) {
        const EmscriptenTouchPoint& point = event->touches[i];
        if (!point.isChanged) continue;
        const int finger = fingerOf(point.identifier, phase == 0);
        if (finger < 0) continue;
        const float x = static_cast<float>(point.targetX * s.pixelRatio);
        const float y = static_cast<float>(point.targetY * s.pixelRatio);
        s.session->touchPixels(phase, finger, x, y);
        if (phase >= 2) s.used[finger] = false;
    }
    return EM_TRUE;  // no mouse events made up from the touch, no scrolling or zoom
}

EM_BOOL onMouse(int type, const EmscriptenMouseEvent* event, void*) {
    InputState& s = input();
    if (event->button != 0 && type != EMSCRIPTEN_EVENT_MOUSEMOVE) return EM_FALSE;
    int phase = 0;
    if (type == EMSCRIPTEN_EVENT_MOUSEDOWN) {
        if (s.used[0]) return EM_TRUE;  // finger 0 is a touch right now
        canvasRatio();
        s.mouseDown = true;
    } else if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) {
        if (!s.mouseDown) return EM_FALSE;
        phase = 1;
    } else {
        if (!s.mouseDown) return EM_FALSE;
        s.mouseDown = false;
        phase = 2;
    }
    // Moves and the release are heard on the document: positions from the client area.
    double left = 0.0, top = 0.0;
    mgweb_canvas_origin(s.canvas.c_str(), &left, &top);
    const float x = static_cast<float>((event->clientX - left) * s.pixelRatio);
    const float y = static_cast<float>((event->clientY - top) * s.pixelRatio);
    s.session->touchPixels(phase, 0, x, y);
    return EM_TRUE;
}

EM_BOOL onKey(int, const EmscriptenKeyboardEvent* event, void*) {
    if (std::string(event->key) != "Escape") return EM_FALSE;
    input().session->backKey();
    return EM_TRUE;
}

EM_BOOL onVisibility(int, const EmscriptenVisibilityChangeEvent* event, void*) {
    input().session->hidden(event->hidden != 0);
    return EM_FALSE;
}

EM_BOOL onContextLost(int, const void*, void*) {
    input().session->contextLost();
    return EM_TRUE;  // tells the browser the page will restore the context
}

EM_BOOL onContextRestored(int, const void*, void*) {
    input().session->contextRestored();
    return EM_FALSE;
}

}  // namespace

void listenForInput(WebSession& session, const std::string& canvas) {
    InputState& s = input();
    s.session = &session;
    s.canvas = canvas;
    const char* target = s.canvas.c_str();
    emscripten_set_touchstart_callback(target, nullptr, EM_TRUE, onTouch);
    emscripten_set_touchmove_callback(target, nullptr, EM_TRUE, onTouch);
    emscripten_set_touchend_callback(target, nullptr, EM_TRUE, onTouch);
    emscripten_set_touchcancel_callback(target, nullptr, EM_TRUE, onTouch);
    emscripten_set_mousedown_callback(target, nullptr, EM_TRUE, onMouse);
    // Moves and the release are heard on the whole document, so a drag that leaves the canvas ends.
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, EM_TRUE, onMouse);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, EM_TRUE, onMouse);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, EM_TRUE, onKey);
    emscripten_set_visibilitychange_callback(nullptr, EM_TRUE, onVisibility);
    emscripten_set_webglcontextlost_callback(target, nullptr, EM_TRUE, onContextLost);
    emscripten_set_webglcontextrestored_callback(target, nullptr, EM_TRUE, onContextRestored);
}

}  // namespace web

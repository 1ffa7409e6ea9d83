// Loaded into a program started for timing (LD_PRELOAD): once the first frame of a window has
// reached the X server, it prints the process's resident memory in MiB and ends it. The same probe
// in both programs makes their first frames measured alike, and the programs stay as they ship.
//
// A frame is there when Qt has put the window's backing store to the server (a shared-memory put,
// or a plain image put where the server has no shared memory) and a round trip has come back, so
// the server has drawn it. A paint event comes too early: the first one of a window may cover a
// strip of it while the rest is still to be painted.
#include <QGuiApplication>
#include <QMetaObject>
#include <QWindow>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>

// The few entries of libxcb the probe needs, declared as the library exports them.
extern "C" {
struct xcb_connection_t;
struct xcb_image_t;
struct xcb_generic_error_t;
struct xcb_void_cookie_t {
    unsigned int sequence;
};
struct xcb_get_input_focus_cookie_t {
    unsigned int sequence;
};
}

namespace {
// The resident memory of this process, in MiB, read without allocating much.
double residentMiB() {
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (!status) return 0;
    char line[256];
    double kib = 0;
    while (std::fgets(line, sizeof line, status))
        if (std::sscanf(line, "VmRSS: %lf", &kib) == 1) break;
    std::fclose(status);
    return kib / 1024;
}

// The library's own entry. Qt's platform plugin is loaded privately, and its libraries with it,
// so they are looked up by name where the global scope does not have them.
template <typename F> F next(const char* library, const char* name) {
    if (void* f = dlsym(RTLD_NEXT, name)) return reinterpret_cast<F>(f);
    void* handle = dlopen(library, RTLD_NOW | RTLD_NOLOAD);
    return reinterpret_cast<F>(handle ? dlsym(handle, name) : nullptr);
}

// Waits until the server has handled everything sent before, then reports and ends.
void finish(xcb_connection_t* c) {
    using Ask = xcb_get_input_focus_cookie_t (*)(xcb_connection_t*);
    using Answer = void* (*)(xcb_connection_t*, xcb_get_input_focus_cookie_t, xcb_generic_error_t**);
    const auto ask = next<Ask>("libxcb.so.1", "xcb_get_input_focus");
    const auto answer = next<Answer>("libxcb.so.1", "xcb_get_input_focus_reply");
    if (ask && answer) std::free(answer(c, ask(c), nullptr));
    std::printf("%.2f\n", residentMiB());
    std::fflush(stdout);
    std::_Exit(0);
}

// A put counts once a window is exposed (a bitmap cursor is put too). One flush may put several
// pieces of the window: the report waits until the flush is done.
void framePut(xcb_connection_t* c) {
    static bool seen = false;
    if (seen || !qGuiApp) return;
    bool exposed = false;
    for (const QWindow* w : QGuiApplication::topLevelWindows()) exposed = exposed || w->isExposed();
    if (!exposed) return;
    seen = true;
    QMetaObject::invokeMethod(qGuiApp, [c] { finish(c); }, Qt::QueuedConnection);
}

} // namespace

extern "C" {
__attribute__((visibility("default"))) xcb_void_cookie_t
xcb_shm_put_image(xcb_connection_t* c, uint32_t drawable, uint32_t gc, uint16_t total_width,
                  uint16_t total_height, uint16_t src_x, uint16_t src_y, uint16_t src_width,
                  uint16_t src_height, int16_t dst_x, int16_t dst_y, uint8_t depth, uint8_t format,
                  uint8_t send_event, uint32_t shmseg, uint32_t offset) {
    using Put = xcb_void_cookie_t (*)(xcb_connection_t*, uint32_t, uint32_t, uint16_t, uint16_t,
                                      uint16_t, uint16_t, uint16_t, uint16_t, int16_t, int16_t,
                                      uint8_t, uint8_t, uint8_t, uint32_t, uint32_t);
    static const Put real = next<Put>("libxcb-shm.so.0", "xcb_shm_put_image");
    if (!real) std::_Exit(3);
    const xcb_void_cookie_t cookie =
        real(c, drawable, gc, total_width, total_height, src_x, src_y, src_width, src_height, dst_x,
             dst_y, depth, format, send_event, shmseg, offset);
    framePut(c);
    return cookie;
}

__attribute__((visibility("default"))) xcb_void_cookie_t
xcb_image_put(xcb_connection_t* c, uint32_t draw, uint32_t gc, xcb_image_t* image, int16_t x,
              int16_t y, uint8_t left_pad) {
    using Put = xcb_void_cookie_t (*)(xcb_connection_t*, uint32_t, uint32_t, xcb_image_t*, int16_t,
                                      int16_t, uint8_t);
    static const Put real = next<Put>("libxcb-image.so.0", "xcb_image_put");
    if (!real) std::_Exit(3);
    const xcb_void_cookie_t cookie = real(c, draw, gc, image, x, y, left_pad);
    framePut(c);
    return cookie;
}
}

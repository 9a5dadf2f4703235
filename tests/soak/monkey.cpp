// The monkey: a seeded random stream of X input (XTest) against a running program, with the
// program's health checked as it goes. The same seed draws the same stream of choices; what a
// choice hits depends on the windows the program shows at that moment.
//
//   qx-monkey --pid PID --seed N --events N [--stderr FILE] [--spot X,Y,W,H]...
//             [--rss-every N --rss-limit KIB --rss-skip N] [--check-every N] [--exit]
//
// After every event the program must answer the window manager's ping (_NET_WM_PING, which
// only its event loop answers) within --ping-timeout seconds. Every --check-every events:
// the process is alive, its standard error (--stderr) holds no sanitizer report, its main
// window "Setup" exists and no two of its windows have the same title (one popup per group).
// With --rss-every, the resident size is sampled and a steady growth after --rss-skip events
// (the median slope between samples above --rss-limit KiB per 100 events) fails the run. With
// --exit the program is ended at the end through File > Exit. A failure prints the seed and the
// last events and exits with 1.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Options {
    pid_t pid = 0;
    unsigned seed = 1;
    long events = 1000;
    std::string stderrFile;
    std::vector<std::array<int, 4>> spots; // circles: x, y, width, height on the screen
    long checkEvery = 10;
    long rssEvery = 0;
    long rssSkip = 1000;
    double rssLimit = 1.0; // KiB per 100 events
    double pingTimeout = 5.0;
    bool exitAtEnd = false;
};

struct Win {
    Window id = 0;
    std::string title;
    int x = 0, y = 0, w = 0, h = 0;               // client area on the screen
    int left = 0, right = 0, top = 0, bottom = 0; // frame extents
    bool viewable = false;
};

struct Snapshot {
    std::vector<Win> clients; // managed windows of the program
    std::vector<Win> menus;   // its open menus and lists (override-redirect)
    Window active = 0;
    const Win* main = nullptr;
};

const char* const kMainTitle = "Setup";
constexpr long kFromPager = 2; // the source of a window manager request

class Monkey {
public:
    explicit Monkey(Options options) : m_opt(std::move(options)), m_rng(m_opt.seed) {}

    int Run();

private:
    // X helpers.
    Atom atom(const char* name) { return XInternAtom(m_dpy, name, False); }
    std::vector<unsigned long> cardinals(Window w, Atom property, Atom type);
    std::string title(Window w);
    bool geometry(Window w, Win& win);
    Snapshot snapshot();
    bool ping(Window w);

    // Input.
    void moveTo(int x, int y);
    void button(unsigned b, int clicks = 1);
    void key(KeySym sym, KeySym modifier = NoSymbol);
    void drag(int x, int y, int dx, int dy);
    void askWindowManager(Window w, const char* request, long first, long second);

    // The stream.
    void step(long index);
    void exitThroughMenu();
    bool fileMenuOpen(const Snapshot& s) const;
    bool pointerOnMainTitle(const Snapshot& s);
    Window activeWindow();
    bool viewable(Window w);
    bool settles(const std::function<bool()>& done);
    bool pointerOnProgram(const Snapshot& s);

    // Checks.
    bool processEnded() const;
    void checkHealth();
    void sampleRss(long index);
    void checkRssSlope();
    [[noreturn]] void fail(const std::string& why);
    void note(const std::string& what);

    Options m_opt;
    std::mt19937 m_rng;
    Display* m_dpy = nullptr;
    Window m_root = 0;
    Window m_main = 0;
    long m_stamp = 0;
    long m_index = 0;
    std::deque<std::string> m_last;
    std::streamoff m_stderrSeen = 0;
    std::vector<std::pair<long, long>> m_rss; // events, KiB
    int m_screenW = 0, m_screenH = 0;
};

int IgnoreXErrors(Display*, XErrorEvent*) {
    return 0; // windows come and go between a query and its use
}

std::vector<unsigned long> Monkey::cardinals(Window w, Atom property, Atom type) {
    Atom actual = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::vector<unsigned long> values;
    if (XGetWindowProperty(m_dpy, w, property, 0, 4096, False, type, &actual, &format, &count,
                           &after, &data) == Success &&
        data != nullptr) {
        if (format == 32) {
            const auto* longs = reinterpret_cast<const unsigned long*>(data);
            values.assign(longs, longs + count);
        }
        XFree(data);
    }
    return values;
}

std::string Monkey::title(Window w) {
    Atom actual = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::string text;
    if (XGetWindowProperty(m_dpy, w, atom("_NET_WM_NAME"), 0, 1024, False, atom("UTF8_STRING"),
                           &actual, &format, &count, &after, &data) == Success &&
        data != nullptr) {
        text.assign(reinterpret_cast<const char*>(data), count);
        XFree(data);
    }
    return text;
}

bool Monkey::geometry(Window w, Win& win) {
    XWindowAttributes a;
    if (XGetWindowAttributes(m_dpy, w, &a) == 0)
        return false;
    Window child = 0;
    if (!XTranslateCoordinates(m_dpy, w, m_root, 0, 0, &win.x, &win.y, &child))
        return false;
    win.id = w;
    win.w = a.width;
    win.h = a.height;
    win.viewable = a.map_state == IsViewable;
    const auto extents = cardinals(w, atom("_NET_FRAME_EXTENTS"), XA_CARDINAL);
    if (extents.size() == 4) {
        win.left = int(extents[0]);
        win.right = int(extents[1]);
        win.top = int(extents[2]);
        win.bottom = int(extents[3]);
    }
    return true;
}

Snapshot Monkey::snapshot() {
    Snapshot s;
    const Atom pidAtom = atom("_NET_WM_PID");
    for (const unsigned long id : cardinals(m_root, atom("_NET_CLIENT_LIST"), XA_WINDOW)) {
        const auto pid = cardinals(Window(id), pidAtom, XA_CARDINAL);
        if (pid.size() != 1 || pid_t(pid[0]) != m_opt.pid)
            continue;
        Win win;
        if (!geometry(Window(id), win))
            continue;
        win.title = title(win.id);
        s.clients.push_back(win);
    }
    const auto active = cardinals(m_root, atom("_NET_ACTIVE_WINDOW"), XA_WINDOW);
    s.active = active.empty() ? 0 : Window(active[0]);
    for (const Win& win : s.clients)
        if (win.id == m_main)
            s.main = &win;

    Window rootReturn = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (XQueryTree(m_dpy, m_root, &rootReturn, &parent, &children, &count) == 0)
        return s;
    for (unsigned i = 0; i < count; ++i) {
        XWindowAttributes a;
        if (XGetWindowAttributes(m_dpy, children[i], &a) == 0 || !a.override_redirect ||
            a.map_state != IsViewable)
            continue;
        const auto pid = cardinals(children[i], pidAtom, XA_CARDINAL);
        if (pid.size() != 1 || pid_t(pid[0]) != m_opt.pid)
            continue;
        Win win;
        if (!geometry(children[i], win))
            continue;
        s.menus.push_back(win);
    }
    if (children != nullptr)
        XFree(children);
    return s;
}

// The round trip the window manager uses to tell a hung program: the program's event loop
// sends the message back to the root window.
bool Monkey::ping(Window w) {
    const long stamp = ++m_stamp;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = w;
    event.xclient.message_type = atom("WM_PROTOCOLS");
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(atom("_NET_WM_PING"));
    event.xclient.data.l[1] = stamp;
    event.xclient.data.l[2] = long(w);
    XSendEvent(m_dpy, w, False, NoEventMask, &event);
    XFlush(m_dpy);
    const auto deadline = std::chrono::steady_clock::now() +
                          std::chrono::milliseconds(long(m_opt.pingTimeout * 1000));
    const Atom protocols = atom("WM_PROTOCOLS");
    while (true) {
        while (XPending(m_dpy) > 0) {
            XEvent reply;
            XNextEvent(m_dpy, &reply);
            if (reply.type == ClientMessage && reply.xclient.message_type == protocols &&
                reply.xclient.data.l[1] == stamp)
                return true;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                              deadline - std::chrono::steady_clock::now())
                              .count();
        if (left <= 0)
            return false;
        pollfd fd{ConnectionNumber(m_dpy), POLLIN, 0};
        poll(&fd, 1, int(left));
    }
}

void Monkey::moveTo(int x, int y) {
    XTestFakeMotionEvent(m_dpy, -1, x, y, CurrentTime);
}

void Monkey::button(unsigned b, int clicks) {
    for (int i = 0; i < clicks; ++i) {
        XTestFakeButtonEvent(m_dpy, b, True, CurrentTime);
        XTestFakeButtonEvent(m_dpy, b, False, CurrentTime);
    }
}

void Monkey::key(KeySym sym, KeySym modifier) {
    const KeyCode code = XKeysymToKeycode(m_dpy, sym);
    const KeyCode mod = modifier != NoSymbol ? XKeysymToKeycode(m_dpy, modifier) : 0;
    if (mod != 0)
        XTestFakeKeyEvent(m_dpy, mod, True, CurrentTime);
    XTestFakeKeyEvent(m_dpy, code, True, CurrentTime);
    XTestFakeKeyEvent(m_dpy, code, False, CurrentTime);
    if (mod != 0)
        XTestFakeKeyEvent(m_dpy, mod, False, CurrentTime);
}

// A request to the window manager about one window, with its two data words. Sent as a pager
// sends it (source 2), it is honoured at once: _NET_ACTIVE_WINDOW (source, time) restores and
// activates, _NET_CLOSE_WINDOW (time, source) closes as the close box does.
void Monkey::askWindowManager(Window w, const char* request, long first, long second) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = w;
    event.xclient.message_type = atom(request);
    event.xclient.format = 32;
    event.xclient.data.l[0] = first;
    event.xclient.data.l[1] = second;
    XSendEvent(m_dpy, m_root, False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XFlush(m_dpy);
}

void Monkey::drag(int x, int y, int dx, int dy) {
    moveTo(x, y);
    XTestFakeButtonEvent(m_dpy, 1, True, CurrentTime);
    for (int i = 1; i <= 3; ++i)
        moveTo(x + dx * i / 3, y + dy * i / 3);
    XTestFakeButtonEvent(m_dpy, 1, False, CurrentTime);
}

// The File menu is the one that opens under the left end of the main window's menu bar (its
// window type cannot be relied on; another list there is taken for it, which only makes the
// stream more careful).
bool IsFileMenu(const Win& menu, const Win& main) {
    return menu.x < main.x + 40 && menu.y < main.y + 60;
}

// While the File menu is open the stream keeps to keys that cannot choose its "Exit" entry.
bool Monkey::fileMenuOpen(const Snapshot& s) const {
    if (s.main == nullptr)
        return false;
    for (const Win& menu : s.menus)
        if (IsFileMenu(menu, *s.main))
            return true;
    return false;
}

Window Monkey::activeWindow() {
    XSync(m_dpy, False);
    const auto active = cardinals(m_root, atom("_NET_ACTIVE_WINDOW"), XA_WINDOW);
    return active.size() == 1 ? Window(active[0]) : None;
}

bool Monkey::viewable(Window w) {
    XWindowAttributes a;
    return XGetWindowAttributes(m_dpy, w, &a) != 0 && a.map_state == IsViewable;
}

// Polls for up to two seconds; the window manager answers requests in its own time.
bool Monkey::settles(const std::function<bool()>& done) {
    for (int i = 0; i < 100; ++i) {
        if (done())
            return true;
        usleep(20000);
    }
    return false;
}

bool Monkey::pointerOnMainTitle(const Snapshot& s) {
    if (s.main == nullptr)
        return false;
    Window rootReturn = 0, child = 0;
    int x = 0, y = 0, wx = 0, wy = 0;
    unsigned mask = 0;
    XQueryPointer(m_dpy, m_root, &rootReturn, &child, &x, &y, &wx, &wy, &mask);
    return y < s.main->y && y >= s.main->y - s.main->top - 2;
}

// Whether the pointer is over one of the program's windows or menus (not the desktop, whose
// menu belongs to the window manager).
bool Monkey::pointerOnProgram(const Snapshot& s) {
    Window rootReturn = 0, child = 0;
    int x = 0, y = 0, wx = 0, wy = 0;
    unsigned mask = 0;
    XQueryPointer(m_dpy, m_root, &rootReturn, &child, &x, &y, &wx, &wy, &mask);
    const auto inside = [&](const Win& w) {
        return w.viewable && x >= w.x && y >= w.y && x < w.x + w.w && y < w.y + w.h;
    };
    for (const Win& w : s.clients)
        if (inside(w))
            return true;
    for (const Win& w : s.menus)
        if (inside(w))
            return true;
    return false;
}

void Monkey::step(long index) {
    // Every step draws the same numbers, whatever the program shows, so that one seed gives
    // one stream of choices.
    std::uniform_int_distribution<int> permille(0, 999);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const int roll = permille(m_rng);
    const double u1 = unit(m_rng), u2 = unit(m_rng), u3 = unit(m_rng), u4 = unit(m_rng);
    const int pick = permille(m_rng);

    // A second round trip: what the last event opened through a queued call is shown by now.
    if (!ping(m_main))
        fail("no answer to the window manager's ping");
    const Snapshot s = snapshot();
    std::vector<const Win*> shown;
    for (const Win& win : s.clients)
        if (win.viewable)
            shown.push_back(&win);
    std::vector<const Win*> others; // shown, other than the main window
    for (const Win* w : shown)
        if (w->id != m_main)
            others.push_back(w);
    const bool fileMenu = fileMenuOpen(s);
    const Win* activeWin = nullptr;
    for (const Win& win : s.clients)
        if (win.id == s.active)
            activeWin = &win;
    const bool mainActive = activeWin != nullptr && activeWin->id == m_main;
    std::ostringstream what;
    what << index << ": ";

    const auto pointIn = [&](const Win& w) {
        return std::pair{w.x + int(u1 * std::max(1, w.w)), w.y + int(u2 * std::max(1, w.h))};
    };

    if (fileMenu) {
        static const KeySym safe[] = {XK_Escape, XK_Up, XK_Down, XK_Left, XK_Right};
        const KeySym sym = safe[pick % 5];
        key(sym);
        what << "key " << XKeysymToString(sym) << " (File menu open)";
    } else if (roll < 200 && !shown.empty()) {
        const Win& w = *shown[pick % shown.size()];
        const auto [x, y] = pointIn(w);
        moveTo(x, y);
        what << "move " << x << "," << y << " in \"" << w.title << "\"";
    } else if (roll < 200 || (roll < 330 && !m_opt.spots.empty())) {
        if (m_opt.spots.empty()) {
            moveTo(int(u1 * m_screenW), int(u2 * m_screenH));
            what << "move anywhere";
        } else {
            const auto& spot = m_opt.spots[pick % m_opt.spots.size()];
            const int x = spot[0] + int(u1 * spot[2]);
            const int y = spot[1] + int(u2 * spot[3]);
            moveTo(x, y);
            if (u3 < 0.3)
                button(1);
            what << "move " << x << "," << y << " to a circle" << (u3 < 0.3 ? ", click" : "");
        }
    } else if (roll < 370) {
        // Anywhere on the screen, but never on the main window's title bar (its close box).
        const int x = int(u1 * m_screenW), y = int(u2 * m_screenH);
        if (s.main != nullptr && y < s.main->y && y >= s.main->y - s.main->top)
            what << "move skipped (main title bar)";
        else {
            moveTo(x, y);
            what << "move " << x << "," << y;
        }
    } else if (roll < 540) {
        // Where the pointer was left; never on the main window's title bar (its close box).
        const unsigned b = roll < 510 ? (roll < 480 ? 1 : 3) : 1;
        const int clicks = roll >= 510 ? 2 : 1;
        if (pointerOnMainTitle(s))
            what << "click skipped (main title bar)";
        else if (b == 3 && !pointerOnProgram(s))
            what << "right click skipped (the desktop's menu)";
        else {
            button(b, clicks);
            what << (clicks == 2 ? "double click" : b == 3 ? "right click" : "click");
        }
    } else if (roll < 570 && s.main != nullptr) {
        // The menu bar: the left part of the main window's first rows.
        const int x = s.main->x + int(u1 * 160), y = s.main->y + 4 + int(u2 * 12);
        moveTo(x, y);
        button(1);
        what << "click menu bar " << x << "," << y;
    } else if (roll < 870) {
        static const KeySym keys[] = {XK_Tab,  XK_Tab,  XK_Return, XK_Escape, XK_Escape,
                                      XK_Up,   XK_Down, XK_Left,   XK_Right,  XK_space,
                                      XK_Home, XK_End,  XK_F10,    XK_Tab,    XK_Down};
        if (roll < 800) {
            const KeySym sym = keys[pick % 15];
            const bool shift = sym == XK_Tab && u3 < 0.3;
            key(sym, shift ? XK_Shift_L : NoSymbol);
            what << "key " << (shift ? "shift+" : "") << XKeysymToString(sym);
        } else {
            static const char letters[] = "fhcoirtnpdeabx";
            const char letter = letters[pick % (sizeof letters - 1)];
            // Alt+E would only reach a File menu that is not open; kept for clarity all the same.
            const KeySym sym = XStringToKeysym(std::string(1, letter).c_str());
            key(sym, XK_Alt_L);
            what << "key alt+" << letter;
        }
    } else if (roll < 900) {
        // Alt+F4, as the request it makes of the window manager, for the window that holds the
        // focus, named by id. The key itself goes to whichever window holds the focus when the
        // window manager reads it, and the focus moves on as windows close and hide: a key meant
        // for a popup could close the main window.
        if (activeWin != nullptr && !mainActive) {
            askWindowManager(activeWin->id, "_NET_CLOSE_WINDOW", CurrentTime, kFromPager);
            what << "alt+F4 (close request) on \"" << activeWin->title << "\"";
        } else
            what << "alt+F4 skipped (the main window has the focus)";
    } else if (roll < 930) {
        if (others.empty())
            what << "close box skipped (no other window)";
        else {
            const Win& w = *others[pick % others.size()];
            const int x = w.x + w.w + w.right - 10, y = w.y - w.top / 2;
            if (s.main != nullptr && y < s.main->y && y >= s.main->y - s.main->top - 2)
                what << "close box skipped (on the main window's title bar)";
            else {
                moveTo(x, y);
                button(1);
                what << "close box of \"" << w.title << "\" at " << x << "," << y;
            }
        }
    } else if (roll < 960) {
        if (others.empty())
            what << "resize skipped (no other window)";
        else {
            const Win& w = *others[pick % others.size()];
            const int dx = int((u3 - 0.5) * 300), dy = int((u4 - 0.5) * 300);
            drag(w.x + w.w + w.right - 1, w.y + w.h + w.bottom - 1, dx, dy);
            what << "resize \"" << w.title << "\" by " << dx << "," << dy;
        }
    } else if (roll < 980) {
        if (shown.empty())
            what << "minimise skipped";
        else {
            const Win& w = *shown[pick % shown.size()];
            XIconifyWindow(m_dpy, w.id, DefaultScreen(m_dpy));
            what << "minimise \"" << w.title << "\"";
            // The window manager hands the focus on only once it has minimised the window; a
            // key sent before that would go to the window that gets the focus next.
            const Window id = w.id;
            if (!settles([&] { return !viewable(id) && activeWindow() != id; }))
                what << " (still shown)";
        }
    } else {
        std::vector<const Win*> hidden;
        for (const Win& w : s.clients)
            if (!w.viewable)
                hidden.push_back(&w);
        const Win* w = hidden.empty() ? s.main : hidden[pick % hidden.size()];
        if (w == nullptr)
            what << "restore skipped";
        else {
            askWindowManager(w->id, "_NET_ACTIVE_WINDOW", kFromPager, CurrentTime);
            what << "restore \"" << w->title << "\"";
            const Window id = w->id;
            if (!settles([&] { return viewable(id); }))
                what << " (still hidden)";
        }
    }
    note(what.str());
}

void Monkey::note(const std::string& what) {
    m_last.push_back(what);
    if (m_last.size() > 40)
        m_last.pop_front();
}

void Monkey::fail(const std::string& why) {
    std::string state = processEnded() ? " (the program has ended)" : "";
    XWindowAttributes a;
    if (state.empty() && XGetWindowAttributes(m_dpy, m_main, &a) == 0)
        state = " (the main window is gone)";
    std::fprintf(stderr, "soak FAILED after event %ld of %ld, seed %u: %s%s\n", m_index,
                 m_opt.events, m_opt.seed, why.c_str(), state.c_str());
    std::fprintf(stderr, "last events:\n");
    for (const std::string& line : m_last)
        std::fprintf(stderr, "  %s\n", line.c_str());
    std::fprintf(stderr, "replay: --seed %u --events %ld\n", m_opt.seed, m_index);
    std::exit(1);
}

// Gone, or a zombie its parent has not collected yet.
bool Monkey::processEnded() const {
    if (kill(m_opt.pid, 0) != 0)
        return true;
    std::ifstream stat("/proc/" + std::to_string(m_opt.pid) + "/stat");
    std::string pidText, name, state;
    stat >> pidText >> name >> state;
    return !stat || state == "Z";
}

void Monkey::checkHealth() {
    if (processEnded())
        fail("the program has ended");
    if (!m_opt.stderrFile.empty()) {
        std::ifstream err(m_opt.stderrFile);
        err.seekg(m_stderrSeen);
        std::string line;
        while (std::getline(err, line)) {
            static const char* const reports[] = {
                "ERROR: AddressSanitizer", "ERROR: LeakSanitizer",
                "runtime error:", "SUMMARY: UndefinedBehaviorSanitizer"};
            for (const char* report : reports)
                if (line.find(report) != std::string::npos)
                    fail("sanitizer report on standard error: " + line);
            if (err.good())
                m_stderrSeen = err.tellg();
        }
    }
    // Without a window manager the client list is gone and so would be every window in it.
    const auto check = cardinals(m_root, atom("_NET_SUPPORTING_WM_CHECK"), XA_WINDOW);
    XWindowAttributes a;
    if (check.size() != 1 || XGetWindowAttributes(m_dpy, Window(check[0]), &a) == 0)
        fail("the window manager has gone (the run says nothing of the program)");
    const Snapshot s = snapshot();
    if (s.main == nullptr)
        fail("the main window \"Setup\" is gone");
    std::map<std::string, int> titles;
    for (const Win& win : s.clients)
        if (!win.title.empty() && ++titles[win.title] > 1)
            fail("two windows titled \"" + win.title + "\"");
}

void Monkey::sampleRss(long index) {
    std::ifstream status("/proc/" + std::to_string(m_opt.pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) {
            m_rss.emplace_back(index, std::atol(line.c_str() + 6));
            std::printf("rss %ld %ld\n", index, m_rss.back().second);
            return;
        }
}

// Least-squares slope of the samples, in KiB per 100 events.
double LeastSquaresSlope(const std::vector<std::pair<long, long>>& samples) {
    double n = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (const auto& [events, kib] : samples) {
        const double x = double(events), y = double(kib);
        n += 1;
        sx += x;
        sy += y;
        sxx += x * x;
        sxy += x * y;
    }
    return (n * sxy - sx * sy) / (n * sxx - sx * sx) * 100.0;
}

// The median of the slopes between every two samples (Theil and Sen), in KiB per 100 events.
// The resident size moves in steps: pages, and a first showing of a window or a font. A few
// steps in a flat run leave most pairs of samples on one level, so the median stays near zero;
// a steady growth moves every pair, and the median follows it.
double MedianPairSlope(const std::vector<std::pair<long, long>>& samples) {
    std::vector<double> slopes;
    for (size_t i = 0; i < samples.size(); ++i)
        for (size_t j = i + 1; j < samples.size(); ++j)
            slopes.push_back(double(samples[j].second - samples[i].second) /
                             double(samples[j].first - samples[i].first) * 100.0);
    const auto middle = slopes.begin() + std::ptrdiff_t(slopes.size() / 2);
    std::nth_element(slopes.begin(), middle, slopes.end());
    return *middle;
}

void Monkey::checkRssSlope() {
    std::vector<std::pair<long, long>> samples;
    for (const auto& sample : m_rss)
        if (sample.first >= m_opt.rssSkip)
            samples.push_back(sample);
    if (samples.size() < 6) {
        std::printf("rss: too few samples after %ld events for a slope\n", m_opt.rssSkip);
        return;
    }
    const double median = MedianPairSlope(samples);
    std::printf("rss slope: %.3f KiB per 100 events (median of pairs; least squares %.3f; "
                "%ld KiB to %ld KiB; limit %.3f)\n",
                median, LeastSquaresSlope(samples), samples.front().second, samples.back().second,
                m_opt.rssLimit);
    if (median > m_opt.rssLimit)
        fail("resident size grows steadily");
}

// File > Exit, from whatever state the stream left: menus and boxes closed with Escape, the
// main window restored and activated, then Alt+F and E.
void Monkey::exitThroughMenu() {
    for (int attempt = 0; attempt < 10 && !processEnded(); ++attempt) {
        XTestFakeButtonEvent(m_dpy, 1, False, CurrentTime);
        for (int i = 0; i < 3; ++i)
            key(XK_Escape);
        askWindowManager(m_main, "_NET_ACTIVE_WINDOW", kFromPager, CurrentTime);
        if (!ping(m_main))
            fail("no answer to a ping while exiting");
        Snapshot s = snapshot();
        for (int wait = 0; wait < 100 && s.active != m_main; ++wait) {
            usleep(20000);
            s = snapshot();
        }
        if (s.active != m_main) {
            note("exit: the main window does not become active");
            continue;
        }
        key(XK_f, XK_Alt_L);
        for (int wait = 0; wait < 100 && !fileMenuOpen(s); ++wait) {
            ping(m_main);
            s = snapshot();
        }
        if (!fileMenuOpen(s)) {
            std::ostringstream menus;
            for (const Win& menu : s.menus)
                menus << " " << menu.x << "," << menu.y;
            note("exit: no File menu after Alt+F; open menus:" + menus.str());
            continue;
        }
        note("exit: File > Exit");
        key(XK_e);
        XSync(m_dpy, False);
        for (int wait = 0; wait < 100 && !processEnded(); ++wait)
            usleep(20000);
        if (!processEnded()) {
            // The letter can miss a menu that does not hold the keyboard; the mouse cannot.
            // "Exit" is the File menu's last entry.
            for (const Win& menu : s.menus)
                if (IsFileMenu(menu, *s.main)) {
                    moveTo(menu.x + menu.w / 2, menu.y + menu.h - 8);
                    button(1);
                    XSync(m_dpy, False);
                    note("exit: click on Exit");
                }
        }
        // A sanitizer build looks for leaks on its way out, which takes a while.
        for (int wait = 0; wait < 3000 && !processEnded(); ++wait)
            usleep(20000);
        if (processEnded())
            return;
    }
    fail("File > Exit did not end the program");
}

int Monkey::Run() {
    m_dpy = XOpenDisplay(nullptr);
    if (m_dpy == nullptr) {
        std::fprintf(stderr, "cannot open the display\n");
        return 2;
    }
    int eventBase = 0, errorBase = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(m_dpy, &eventBase, &errorBase, &major, &minor)) {
        std::fprintf(stderr, "the X server lacks XTest\n");
        return 2;
    }
    XSetErrorHandler(IgnoreXErrors);
    m_root = DefaultRootWindow(m_dpy);
    m_screenW = DisplayWidth(m_dpy, DefaultScreen(m_dpy));
    m_screenH = DisplayHeight(m_dpy, DefaultScreen(m_dpy));
    // The program sends its ping answers to the root window with StructureNotifyMask.
    XSelectInput(m_dpy, m_root, StructureNotifyMask);

    for (int wait = 0; wait < 1000 && m_main == 0; ++wait) {
        for (const Win& win : snapshot().clients)
            if (win.title == kMainTitle)
                m_main = win.id;
        if (m_main == 0)
            usleep(20000);
    }
    if (m_main == 0)
        fail("no main window \"Setup\" of process " + std::to_string(m_opt.pid));

    std::printf("soak: seed %u, %ld events, process %d\n", m_opt.seed, m_opt.events,
                int(m_opt.pid));
    const auto start = std::chrono::steady_clock::now();
    for (m_index = 1; m_index <= m_opt.events; ++m_index) {
        step(m_index);
        if (!ping(m_main))
            fail("no answer to the window manager's ping within " +
                 std::to_string(m_opt.pingTimeout) + " s");
        if (m_index % m_opt.checkEvery == 0 || m_index == m_opt.events)
            checkHealth();
        if (m_opt.rssEvery > 0 && m_index % m_opt.rssEvery == 0)
            sampleRss(m_index);
        if (m_index % 1000 == 0) {
            const double seconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            std::printf("soak: %ld events, %.0f s\n", m_index, seconds);
            std::fflush(stdout);
        }
    }
    m_index = m_opt.events;
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("soak: %ld events in %.0f s: no crash, no sanitizer report, every ping "
                "answered, no duplicate window\n",
                m_opt.events, seconds);
    if (m_opt.rssEvery > 0)
        checkRssSlope();
    if (m_opt.exitAtEnd)
        exitThroughMenu();
    XCloseDisplay(m_dpy);
    return 0;
}

std::optional<Options> Parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        const char* value = argv[i + 1];
        if (name == "--pid")
            o.pid = pid_t(std::atol(value));
        else if (name == "--seed")
            o.seed = unsigned(std::strtoul(value, nullptr, 10));
        else if (name == "--events")
            o.events = std::atol(value);
        else if (name == "--stderr")
            o.stderrFile = value;
        else if (name == "--check-every")
            o.checkEvery = std::max(1L, std::atol(value));
        else if (name == "--rss-every")
            o.rssEvery = std::atol(value);
        else if (name == "--rss-skip")
            o.rssSkip = std::atol(value);
        else if (name == "--rss-limit")
            o.rssLimit = std::atof(value);
        else if (name == "--ping-timeout")
            o.pingTimeout = std::atof(value);
        else if (name == "--exit")
            o.exitAtEnd = std::string(value) == "1";
        else if (name == "--spot") {
            std::array<int, 4> r{};
            if (std::sscanf(value, "%d,%d,%d,%d", &r[0], &r[1], &r[2], &r[3]) != 4)
                return std::nullopt;
            o.spots.push_back(r);
        } else
            return std::nullopt;
    }
    if (o.pid <= 0 || argc % 2 == 0)
        return std::nullopt;
    return o;
}

} // namespace

int main(int argc, char** argv) {
    const std::optional<Options> options = Parse(argc, argv);
    if (!options) {
        std::fprintf(stderr,
                     "usage: %s --pid PID [--seed N] [--events N] [--stderr FILE] "
                     "[--spot X,Y,W,H]... [--check-every N] [--rss-every N] "
                     "[--rss-skip N] [--rss-limit KIB] [--ping-timeout S] [--exit 1]\n",
                     argv[0]);
        return 2;
    }
    return Monkey(*options).Run();
}

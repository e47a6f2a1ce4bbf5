/*
 * Turns SVG path text into path commands in one pass from left to right. The run loop picks up a
 * command letter and calls step for each group of arguments; command reads the numbers, resolves
 * relative ones against the current point and hands absolute points to the drawing helpers. Those
 * helpers append the commands and keep the current point and last control point, which later
 * relative, S and T commands depend on, so commands must be handled in text order. The first
 * failure ends the pass, and what was already appended stays in the output.
 */
#include "assets/PathData.hpp"

#include <charconv>
#include <cmath>

namespace assets {
namespace {

using stage::PathCmd;
using stage::Point;

// Path data is ASCII: classified here without the C library's calls and locale.
bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
// The range from tab to carriage return takes in newline, vertical tab and form feed as well.
bool isSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

class PathReader {
public:
    PathReader(std::string_view d, std::vector<PathCmd>& out) : d_(d), out_(out) {
        // About one command in every dozen characters: growing less often, trimmed after.
        out_.reserve(out_.size() + d.size() / 12);
    }

    bool run(std::string* error) {
        // Zero means a letter is required, as at the start and after a Z. With a command in force,
        // a stray character such as the '#' in "M0 0 #" goes on to step and fails there as a
        // missing number.
        char cmd = 0;
        skipSpace();
        while (pos_ < d_.size()) {
            char c = d_[pos_];
            if (isLetter(c)) {
                cmd = c;
                ++pos_;
            } else if (cmd == 0) {
                return fail(error, "path data must start with a command");
            }
            // After a command letter, its arguments repeat until the next letter; a
            // repeated moveto draws lines.
            do {
                if (!step(cmd)) return fail(error, error_);
                skipSpace();
                // "M0 0 10 10" gives a move to (0,0) and a line to (10,10). The case is kept, so
                // the pairs after an 'm' stay relative.
                if (cmd == 'M') cmd = 'L';
                if (cmd == 'm') cmd = 'l';
            } while (cmd != 'Z' && cmd != 'z' && startsNumber());
            if (cmd == 'Z' || cmd == 'z') cmd = 0;
            skipSpace();
            // A letter must follow a Z, so the next round starts with one.
            if (cmd == 0 && pos_ < d_.size() && !isLetter(d_[pos_]))
                return fail(error, "unexpected number after Z");
        }
        return true;
    }

private:
    // Huge numbers overflow on the way (a relative step, an arc's centre): anything that
    // is not a finite coordinate is bad data, never drawn.
    bool step(char cmd) {
        // Taken before the arguments are read, so the message points at the group that overflowed
        // and not past it.
        size_t at = pos_;
        if (!command(cmd)) return false;
        if (!finite_) {
            error_ = "a coordinate out of range at offset " + std::to_string(at);
            return false;
        }
        return true;
    }

    bool command(char cmd) {
        bool rel = cmd >= 'a' && cmd <= 'z';
        // A copy of the current point, so every point of one command counts from where it began:
        // from (10,10), "c1 1 2 2 3 0" gives (11,11), (12,12) and (13,10).
        Point base = rel ? cur_ : Point{0, 0};
        char up = rel ? static_cast<char>(cmd - 'a' + 'A') : cmd;
        double a[7];
        auto pt = [&](int i) { return Point{base.x + a[i], base.y + a[i + 1]}; };
        switch (up) {
            case 'M':
                if (!nums(a, 2)) return false;
                cur_ = start_ = pt(0);
                emit(PathCmd::Op::Move, {cur_});
                lastCtrl_ = 0;
                break;
            case 'L':
                if (!nums(a, 2)) return false;
                lineTo(pt(0));
                break;
            case 'H':
                if (!nums(a, 1)) return false;
                // The helper pt reads a pair, and only a[0] is filled here, so the one coordinate
                // is worked out by hand.
                lineTo({(rel ? cur_.x : 0) + a[0], cur_.y});
                break;
            case 'V':
                if (!nums(a, 1)) return false;
                lineTo({cur_.x, (rel ? cur_.y : 0) + a[0]});
                break;
            case 'C':
                if (!nums(a, 6)) return false;
                cubic(pt(0), pt(2), pt(4));
                break;
            case 'S': {
                if (!nums(a, 4)) return false;
                // The helper cubic marks S curves as 'C' too, so a run of S commands keeps
                // reflecting. After anything else the control point falls on the current point.
                Point c1 = lastCtrl_ == 'C' ? reflect() : cur_;
                cubic(c1, pt(0), pt(2));
                break;
            }
            case 'Q':
                if (!nums(a, 4)) return false;
                quad(pt(0), pt(2));
                break;
            case 'T': {
                if (!nums(a, 2)) return false;
                Point c = lastCtrl_ == 'Q' ? reflect() : cur_;
                quad(c, pt(0));
                break;
            }
            case 'A': {
                if (!num(a[0]) || !num(a[1]) || !num(a[2]) || !flag(a[3]) || !flag(a[4]) || !num(a[5]) || !num(a[6]))
                    return false;
                arc(std::abs(a[0]), std::abs(a[1]), a[2], a[3] != 0, a[4] != 0, {base.x + a[5], base.y + a[6]});
                break;
            }
            case 'Z':
                out_.push_back({PathCmd::Op::Close, {}});
                // The pen returns to the start of the subpath, so a relative command after the Z
                // counts from there.
                cur_ = start_;
                lastCtrl_ = 0;
                break;
            default:
                error_ = std::string("unknown path command '") + cmd + "'";
                return false;
        }
        return true;
    }

    void emit(PathCmd::Op op, std::initializer_list<Point> pts) {
        PathCmd c;
        c.op = op;
        int i = 0;
        for (Point p : pts) {
            // Only noted here, as emit has no result; step looks at the flag once the command is
            // done. One bad point keeps it false for good.
            finite_ = finite_ && std::isfinite(p.x) && std::isfinite(p.y);
            c.v[i++] = p.x;
            c.v[i++] = p.y;
        }
        out_.push_back(c);
    }
    void ensureStart() {
        // Drawing without a moveto starts at the current point, as SVG does.
        if (out_.empty()) emit(PathCmd::Op::Move, {cur_});
    }
    void lineTo(Point p) {
        ensureStart();
        emit(PathCmd::Op::Line, {p});
        cur_ = p;
        lastCtrl_ = 0;
    }
    void cubic(Point c1, Point c2, Point p) {
        ensureStart();
        emit(PathCmd::Op::Cubic, {c1, c2, p});
        ctrl_ = c2;
        cur_ = p;
        lastCtrl_ = 'C';
    }
    void quad(Point c, Point p) {
        ensureStart();
        emit(PathCmd::Op::Quad, {c, p});
        ctrl_ = c;
        cur_ = p;
        lastCtrl_ = 'Q';
    }
    // The last control point mirrored through the current point, for a smooth join: with the pen
    // at (10,0) and a control at (8,5) it gives (12,-5).
    Point reflect() const { return {2 * cur_.x - ctrl_.x, 2 * cur_.y - ctrl_.y}; }

    // Endpoint arc to centre form, then one cubic per quarter turn or less.
    void arc(double rx, double ry, double angle, bool large, bool sweep, Point to) {
        Point from = cur_;
        // An arc to where it starts draws nothing. Leaving here also keeps x1 and y1 from both
        // being zero, which would make den zero below.
        if (from.x == to.x && from.y == to.y) return;
        if (rx == 0 || ry == 0) {
            lineTo(to);
            return;
        }
        double phi = angle * M_PI / 180.0, cs = std::cos(phi), sn = std::sin(phi);
        double dx = (from.x - to.x) / 2, dy = (from.y - to.y) / 2;
        // Half the chord, turned into the ellipse's own axes, so that the centre can be found as
        // if there were no rotation.
        double x1 = cs * dx + sn * dy, y1 = -sn * dx + cs * dy;
        // Above 1 when the radii are too small to reach both ends; both then grow by its root.
        // From (0,0) to (10,0) with radii of 1, lambda is 25 and the radii become 5.
        double lambda = (x1 * x1) / (rx * rx) + (y1 * y1) / (ry * ry);
        if (lambda > 1) {
            double k = std::sqrt(lambda);
            rx *= k;
            ry *= k;
        }
        double num = rx * rx * ry * ry - rx * rx * y1 * y1 - ry * ry * x1 * x1;
        double den = rx * rx * y1 * y1 + ry * ry * x1 * x1;
        // Rounding can push num slightly below zero when the ellipse only just reaches, and the
        // root would then be NaN. The sign picks one of the two possible centres.
        double coef = std::sqrt(std::max(0.0, num / den)) * (large == sweep ? -1 : 1);
        double cxp = coef * rx * y1 / ry, cyp = -coef * ry * x1 / rx;
        double cx = cs * cxp - sn * cyp + (from.x + to.x) / 2;
        double cy = sn * cxp + cs * cyp + (from.y + to.y) / 2;
        double t1 = std::atan2((y1 - cyp) / ry, (x1 - cxp) / rx);
        double t2 = std::atan2((-y1 - cyp) / ry, (-x1 - cxp) / rx);
        double dt = t2 - t1;
        // Must come before n is worked out: converting a NaN or infinite value to int is
        // undefined.
        if (!std::isfinite(dt) || !std::isfinite(cx) || !std::isfinite(cy) || !std::isfinite(rx) || !std::isfinite(ry)) {
            finite_ = false;
            return;
        }
        // The difference of two atan2 results may run the wrong way round; a full turn brings it
        // to the side that sweep asks for.
        if (sweep && dt < 0) dt += 2 * M_PI;
        if (!sweep && dt > 0) dt -= 2 * M_PI;
        // The small subtraction keeps a quarter turn that rounds slightly high from being cut in
        // two. A half turn gives 2 pieces.
        int n = std::max(1, static_cast<int>(std::ceil(std::abs(dt) / (M_PI / 2) - 1e-9)));
        // The handle length for a cubic that follows a circular arc, about 0.552 for a quarter
        // turn. It carries the sign of seg, so the same formulas serve both directions.
        double seg = dt / n, k = 4.0 / 3.0 * std::tan(seg / 4);
        auto onEllipse = [&](double ux, double uy) {
            return Point{cx + cs * rx * ux - sn * ry * uy, cy + sn * rx * ux + cs * ry * uy};
        };
        double a = t1;
        for (int i = 0; i < n; ++i) {
            double b = a + seg;
            Point c1 = onEllipse(std::cos(a) - k * std::sin(a), std::sin(a) + k * std::cos(a));
            Point c2 = onEllipse(std::cos(b) + k * std::sin(b), std::sin(b) - k * std::cos(b));
            // The last piece ends on the given point itself, so rounding does not shift where the
            // next command starts.
            Point end = i == n - 1 ? to : onEllipse(std::cos(b), std::sin(b));
            cubic(c1, c2, end);
            a = b;
        }
        // The cubic calls left 'C' here; an S after an arc must not reflect their control point.
        lastCtrl_ = 0;
    }

    void skipSpace() {
        while (pos_ < d_.size() && (isSpace(d_[pos_]) || d_[pos_] == ',')) ++pos_;
    }
    bool startsNumber() const {
        if (pos_ >= d_.size()) return false;
        char c = d_[pos_];
        return isDigit(c) || c == '-' || c == '+' || c == '.';
    }
    bool nums(double* a, int n) {
        for (int i = 0; i < n; ++i)
            if (!num(a[i])) return false;
        return true;
    }
    // A number as SVG writes them: "-1.5e3", ".5", and "1.5.5" is two numbers.
    bool num(double& v) {
        skipSpace();
        size_t s = pos_, i = pos_;
        if (i < d_.size() && (d_[i] == '+' || d_[i] == '-')) ++i;
        // Counts digits on both sides of the point, so ".5" and "5." pass while "-" and "." fail.
        size_t digits = 0;
        while (i < d_.size() && isDigit(d_[i])) ++i, ++digits;
        if (i < d_.size() && d_[i] == '.') {
            ++i;
            while (i < d_.size() && isDigit(d_[i])) ++i, ++digits;
        }
        if (digits == 0) return expected("a number");
        // The 'e' belongs to the number only if digits follow; otherwise it is left to be read as
        // a command letter.
        if (i < d_.size() && (d_[i] == 'e' || d_[i] == 'E')) {
            size_t j = i + 1;
            if (j < d_.size() && (d_[j] == '+' || d_[j] == '-')) ++j;
            if (j < d_.size() && isDigit(d_[j])) {
                i = j;
                while (i < d_.size() && isDigit(d_[i])) ++i;
            }
        }
        // std::from_chars accepts a leading minus but not a plus.
        size_t from = d_[s] == '+' ? s + 1 : s;
        auto res = std::from_chars(d_.data() + from, d_.data() + i, v);
        if (res.ec != std::errc()) return expected("a number");
        // Moved only on success, so an error gives the offset where the number should start.
        pos_ = i;
        return true;
    }
    // Arc flags are single digits and need no separator: "a5 5 0 1110 10".
    bool flag(double& v) {
        skipSpace();
        if (pos_ < d_.size() && (d_[pos_] == '0' || d_[pos_] == '1')) {
            // Takes exactly one character: in "1110 10" the flags are 1 and 1, and the numbers
            // after them 10 and 10.
            v = d_[pos_++] - '0';
            return true;
        }
        return expected("an arc flag (0 or 1)");
    }
    bool expected(const char* what) {
        error_ = std::string("expected ") + what + " at offset " + std::to_string(pos_);
        return false;
    }
    bool fail(std::string* error, const std::string& msg) {
        if (error) *error = msg.empty() ? "malformed path data at offset " + std::to_string(pos_) : msg;
        return false;
    }

    std::string_view d_;
    std::vector<PathCmd>& out_;
    size_t pos_ = 0;
    Point cur_{0, 0}, start_{0, 0}, ctrl_{0, 0};
    // Which curve set ctrl_: 'C', 'Q', or 0 when there is nothing to reflect.
    char lastCtrl_ = 0;
    bool finite_ = true;
    std::string error_;
};

}  // namespace

bool parsePathData(std::string_view d, std::vector<PathCmd>& out, std::string* error) {
    return PathReader(d, out).run(error);
}

}  // namespace assets

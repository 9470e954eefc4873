// Loads vector animations with rlottie, renders the first and the middle frame and
// fails when an animation does not load, draws nothing, or does not move.
// Optionally writes a contact sheet (first | middle | three-quarter frame) as PNG.
//
// Build: g++ -std=c++20 -fPIC check_animation.cpp -o check_animation \
//            $(pkg-config --cflags --libs rlottie Qt6Gui)
// Use:   ./check_animation [--sheet out.png] file.json...
#include <rlottie.h>

#include <QColor>
#include <QImage>
#include <QPainter>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// Side in pixels of the square each frame is drawn into; a frame has 40,000 pixels.
constexpr int kSide = 200;

struct Frame {
    QImage image{kSide, kSide, QImage::Format_ARGB32_Premultiplied};
    long painted = 0;
};

// Draws one frame and counts the pixels with any alpha, which lets check() tell an empty frame
// from a drawn one.
Frame render(rlottie::Animation& anim, size_t frameNo) {
    Frame f;
    // A QImage made from a size starts with undefined pixels, so without this the count could
    // include leftovers.
    f.image.fill(Qt::transparent);
    // The surface wraps the image's own memory, so rlottie draws into it without a copy. The image
    // must outlive the render and keep its buffer.
    rlottie::Surface surface(reinterpret_cast<uint32_t*>(f.image.bits()), kSide, kSide,
                             static_cast<size_t>(f.image.bytesPerLine()));
    anim.renderSync(frameNo, surface);
    for (int y = 0; y < kSide; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(f.image.constScanLine(y));
        for (int x = 0; x < kSide; ++x)
            if (qAlpha(line[x]) > 0)
                ++f.painted;
    }
    return f;
}

bool check(const std::string& file, const char* sheet) {
    // The second argument turns off rlottie's model cache, so each call parses the file afresh.
    auto anim = rlottie::Animation::loadFromFile(file, false);
    if (!anim) {
        std::printf("FAIL %s: does not load\n", file.c_str());
        return false;
    }
    const size_t total = anim->totalFrame();
    size_t w = 0, h = 0;
    anim->size(w, h);
    if (total < 2) {
        std::printf("FAIL %s: %zu frames\n", file.c_str(), total);
        return false;
    }
    // 60 frames give 0, 30 and 45; the least allowed, 2, gives 0, 1 and 1. Integer division keeps
    // every pick below the total.
    const size_t picks[] = {0, total / 2, total * 3 / 4};
    std::vector<Frame> frames;
    for (size_t n : picks)
        frames.push_back(render(*anim, n));

    bool ok = true;
    for (size_t i = 0; i < frames.size(); ++i) {
        const double share = double(frames[i].painted) / (kSide * kSide);
        // Below 1%, or fewer than 400 painted pixels, a frame counts as empty.
        if (share < 0.01) {
            std::printf("FAIL %s: frame %zu is (nearly) empty (%.2f%% painted)\n", file.c_str(), picks[i], share * 100);
            ok = false;
        }
    }
    // Fails only when all three match, so a loop that is back at its first pose halfway still
    // passes if the third pick differs.
    if (frames[0].image == frames[1].image && frames[1].image == frames[2].image) {
        std::printf("FAIL %s: frames %zu, %zu and %zu are identical\n", file.c_str(), picks[0], picks[1], picks[2]);
        ok = false;
    }
    if (ok)
        std::printf("ok   %s: %zux%zu, %zu frames at %.0f fps, painted %ld/%ld/%ld px\n", file.c_str(), w, h, total,
                    anim->frameRate(), frames[0].painted, frames[1].painted, frames[2].painted);

    // Written even after a failed check, so the faulty frames can be looked at.
    if (sheet) {
        QImage out(kSide * 3, kSide, QImage::Format_ARGB32_Premultiplied);
        out.fill(Qt::white);
        QPainter p(&out);
        for (size_t i = 0; i < frames.size(); ++i)
            p.drawImage(int(i) * kSide, 0, frames[i].image);
        p.setPen(QColor(200, 200, 200));
        for (int i = 1; i < 3; ++i)
            p.drawLine(i * kSide, 0, i * kSide, kSide);
        p.end();
        out.save(QString::fromUtf8(sheet));
    }
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    const char* sheet = nullptr;
    bool ok = true;
    int files = 0;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--sheet") == 0 && i + 1 < argc) {
            sheet = argv[++i];
            continue;
        }
        // check() stands on the left of && so that later files are still checked after one has
        // failed.
        ok = check(argv[i], sheet) && ok;
        // A sheet belongs only to the next file, otherwise each later file would overwrite it.
        sheet = nullptr;
        ++files;
    }
    if (files == 0) {
        std::fprintf(stderr, "usage: %s [--sheet out.png] file.json...\n", argv[0]);
        return 2;
    }
    return ok ? 0 : 1;
}

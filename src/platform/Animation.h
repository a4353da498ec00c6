#pragma once

#include <QImage>
#include <QString>

#include <vector>

namespace vexa {

struct TAnimation {
    std::vector<QImage> Frames;
    int FrameMilliseconds = 0;
};

/// Reads an AVI clip whose frames are plain bitmaps. A missing or unplayable file gives no frames.
TAnimation ReadAnimation(const QString& path, int maxFrames);

}  // namespace vexa

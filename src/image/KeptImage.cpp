/*
 * Decides whether the image holds unkept changes by comparing its bytes with two stored copies,
 * the last kept one and the last one given up. Since whole contents are compared, an edit that is
 * undone by hand counts as no change.
 */
#include "image/KeptImage.h"

#include <algorithm>

#include "core/Failure.h"
#include "image/ImageState.h"

namespace image {

void keepImage() {
    ImageState &image = imageState();
    image.Kept_bytes = image.CardBytes;
    // An answer holds only until the image is kept again.
    image.Given_up_bytes.reset();
}

void keepBytes(int first, int last) {
    ImageState &image = imageState();
    // Before the first full keep there is no copy to update, and a partial one would make the
    // remaining bytes look changed.
    if (!image.Kept_bytes) return;
    core::at(image.CardBytes, first);
    core::at(image.CardBytes, last);
    std::copy(image.CardBytes.begin() + first, image.CardBytes.begin() + last + 1,
              image.Kept_bytes->begin() + first);
}

bool hasUnkeptChanges() {
    // With a byte kept at 10 and given up at 12, an edit to 13 counts as unkept again, and going
    // back to 12 does not.
    const ImageState &image = imageState();
    return image.Kept_bytes && *image.Kept_bytes != image.CardBytes &&
           image.Given_up_bytes != image.CardBytes;
}

void giveUpChanges() {
    ImageState &image = imageState();
    image.Given_up_bytes = image.CardBytes;
}

void setSettingsFile(const QString &path) {
    imageState().Settings_file = path;
    imageState().Settings_project = path;
}

const QString &settingsFile() {
    return imageState().Settings_file;
}

void setSettingsOnlyFile(const QString &path) {
    imageState().Settings_file = path;
}

const QString &settingsProject() {
    return imageState().Settings_project;
}

KeptMark keptMark() {
    const ImageState &image = imageState();
    return {image.Kept_bytes, image.Given_up_bytes};
}

void restoreKeptMark(const KeptMark &mark) {
    ImageState &image = imageState();
    image.Kept_bytes = mark.kept;
    image.Given_up_bytes = mark.givenUp;
}

} // namespace image

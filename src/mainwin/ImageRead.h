#pragma once
// What READ does with the image the box sent.
namespace mainwin {

// Receive_image becomes the PC image, with nothing marked as changed.
void commitReadImage();

} // namespace mainwin

#pragma once
// VERIFY: the box's image read and compared with the settings image; differing bytes
// are marked for the views while they refresh, then the marks are cleared again.
namespace boxlink {

// Compares Receive_image with CardBytes over bytes 0..249 and 256..1010 (the card and
// dataset bytes and the error counters are not compared), marks each difference with
// 255 and writes the notes and the status text. CardBytes is not changed. True when
// some byte differs.
bool Compare_with_box_image();

// The VERIFY button.
void Verify_bR_Settings_Click();

} // namespace boxlink

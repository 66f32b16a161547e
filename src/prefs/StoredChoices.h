#pragma once
// Start-up's preference reads that choose options of the PC-settings window.
namespace prefs {

class KV_prefs;

void applyStoredInterfaceLanguageAndGuide(KV_prefs &prefs);
void applyStoredComSpeed(KV_prefs &prefs);
void applyStoredManualUsbDetect(KV_prefs &prefs);

} // namespace prefs

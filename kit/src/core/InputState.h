// The device side of the kit's input: the platform layer reports keys here as its events arrive.
#pragma once

namespace kit {

// A key went down or up on the keyboard (code: the 256-entry scan code).
void SetDeviceKey(int code, bool down);
// Releases every device key (start, shutdown, and when the keyboard focus is lost).
void ReleaseDeviceKeys();

}  // namespace kit

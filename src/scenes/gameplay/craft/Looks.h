#pragma once

namespace morvane {

class MyPlaneController;

namespace scenes {

// The twelve looks, all switched off, with the muzzles of each and the beams of craft 9.
void AddLooks(MyPlaneController& craft);

}  // namespace scenes

}  // namespace morvane

#pragma once

namespace morvane::scenes {

// Makes every scene known by its name, and asks for the first.
void Launch();

}  // namespace morvane::scenes

/*
 * Maps the device's platform and orientation onto the kit's own enums, asking the device anew at
 * each call and storing nothing.
 */
#pragma once

#include "platform/outside/Device.h"

namespace morvane::com::zorv::sdkminigame {

class UtilSDK {
public:
    enum class OS_TYPE { OTHER, ANDROID, IOS, WINDOWS_PHONE };
    enum class ORIENTATION { OTHER, PORTRAIT, LANDSCAPE };

    static OS_TYPE CheckOS() {
        switch (Device::Platform()) {
            case DevicePlatform::Android: return OS_TYPE::ANDROID;
            case DevicePlatform::Ios: return OS_TYPE::IOS;
            case DevicePlatform::WindowsPhone: return OS_TYPE::WINDOWS_PHONE;
            default: return OS_TYPE::OTHER;
        }
    }

    static ORIENTATION CheckOrientation() {
        switch (Device::Orientation()) {
            // Upside down counts as portrait, and both sideways turns count as landscape. Any
            // other reading falls to OTHER, so callers need a branch for a device that reports
            // neither.
            case DeviceOrientation::Portrait:
            case DeviceOrientation::PortraitUpsideDown: return ORIENTATION::PORTRAIT;
            case DeviceOrientation::LandscapeLeft:
            case DeviceOrientation::LandscapeRight: return ORIENTATION::LANDSCAPE;
            default: return ORIENTATION::OTHER;
        }
    }
};

}  // namespace morvane::com::zorv::sdkminigame

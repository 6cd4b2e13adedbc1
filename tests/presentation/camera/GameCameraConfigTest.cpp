/*
 * Checks that GameCameraConfig rejects bad values in its constructor and that the error carries
 * the name of the offending parameter. Each case spoils one field of the rig's valid defaults.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Errors.h"
#include "presentation/camera/CameraRig.h"

namespace corvalla::presentation::camera {
namespace {

TEST(GameCameraConfigTest, RefusesValuesTheCameraCannotWorkWithNamingTheFirst) {
    using Values = GameCameraConfig::Values;
    struct Case {
        std::function<void(Values&)> change;
        std::string parameter;
    };
    const std::vector<Case> cases = {
        {[](Values& v) { v.minZoom = 0.0f; }, "MinZoom"},
        {[](Values& v) { v.maxZoom = 0.5f; }, "MaxZoom"},
        {[](Values& v) { v.defaultZoom = 11.0f; }, "DefaultZoom"},
        {[](Values& v) { v.focusZoom = 0.5f; }, "FocusZoom"},
        {[](Values& v) { v.focusRelativeOffset = 1.5f; }, "FocusRelativeOffset"},
        {[](Values& v) { v.moveDurationInSeconds = -1.0f; }, "MoveDurationInSeconds"},
        {[](Values& v) { v.moveEndDelayInSeconds = std::nanf(""); }, "MoveEndDelayInSeconds"},
        {[](Values& v) { v.mouseZoomSpeed = -0.1f; }, "MouseZoomSpeed"},
        {[](Values& v) { v.defaultPosition.y = std::nanf(""); }, "DefaultPosition"},
    };
    for (const Case& c : cases) {
        // Fresh defaults for each case, so a spoiled field cannot leak into the next. A maxZoom of
        // 0.5 also leaves defaultZoom 5 and focusZoom 4 above the range, yet MaxZoom must be the
        // name reported.
        Values values = testing::CameraRig::DefaultValues();
        c.change(values);
        try {
            GameCameraConfig config(values);
            // Reached only if the constructor did not throw; an exception of another type escapes
            // the catch and fails the test too.
            ADD_FAILURE() << c.parameter << " accepted";
        } catch (const platform::core::ArgumentOutOfRangeError& error) {
            EXPECT_EQ(error.ParamName(), c.parameter);
        }
    }
}

}  // namespace
}  // namespace corvalla::presentation::camera

/*
 * Forwards each call to ScreenRoutes and keeps no list of its own, so both give the same answers.
 */
#include "ScreenDirectory.h"

#include "ScreenRoutes.h"

stage::Scene* ScreenDirectory::sceneFor(const std::string& className) { return ScreenRoutes::sceneNamed(className); }

std::vector<std::string> ScreenDirectory::names() { return ScreenRoutes::screenNames(); }

std::string ScreenDirectory::descriptionOf(const std::string& className) {
    return ScreenRoutes::descriptionOf(className);
}

/// Small tools that the designers drop into a scene: a capture of numbered frames with the alpha rebuilt from a
/// scene drawn twice, over black and over white; a projectile that flies an arc between two points; look-ups of
/// screens, maps and decor by name; and a page that opens a development screen. The game's own flows reach none.
#pragma once

#include "battle/flow/stage/stage_map.h"
#include "engine/draw/renderer.h"
#include "engine/scene/component.h"

#include <filesystem>
#include <map>

namespace duskhold {

/// Writes the frames of a scene drawn over black in the left half of the screen and over white in the right half as
/// numbered pictures with an alpha channel: "<folder>/0042 shot.png", by the engine's frame.
class ScreenshotSequenceCapture final : public engine::Component {
public:
    /// The folder's name comes from the settings; any name works.
    explicit ScreenshotSequenceCapture(std::string folder) : folder(std::move(folder)) {}

    /// The first free one of `base`, `base`1, `base`2 …, made.
    static std::filesystem::path ChooseFolder(const std::string& base);
    /// The left half of the screen, with alpha := L.r − R.r + 1 and the colour divided by it.
    static engine::Screenshot RebuildAlpha(const engine::Screenshot& screen);
    static std::string FileName(const std::filesystem::path& folder, std::int64_t frameCount);

    std::string folder;
    int frameRate = 25;
    int framesToCapture = 25;
    int frame = 0;
    std::filesystem::path realFolder;

private:
    void OnFirstFrame() override;
    void OnEndOfFrame() override;
};

/// Flies its object along an arc from `start` to `target` at each `Run`, at `speed` along the straight line; the Q key
/// runs it.
class BulletTest final : public engine::Component {
public:
    BulletTest(engine::Ref<engine::Object> start, engine::Ref<engine::Object> target) : target(target), start(start) {}

    static engine::Vec2 CalculatorPos(engine::Vec2 p0, engine::Vec2 p1, engine::Vec2 p2, float t);
    /// The control point of the arc: the middle of the line, raised by a fifth of its length.
    static engine::Vec2 ControlPoint(engine::Vec2 from, engine::Vec2 to);
    void Run();

    engine::Ref<engine::Object> target;
    engine::Ref<engine::Object> start;
    float speed = 5;
    float totalTime = 0;

private:
    void OnUpdate() override;
    engine::Task<> Fly(engine::Vec2 p0, engine::Vec2 p1, engine::Vec2 p2);
};

/// Screens, maps and decor maps by name, as a scene lists them.
class AllResourceLoadEditorManager final : public engine::Component {
public:
    engine::Ref<engine::Object> GetScreen(const std::string& name) const;
    const MapTemplate* GetMap(const std::string& name) const;
    engine::Ref<engine::Object> GetDecorMap(const std::string& name) const;

    std::map<std::string, engine::Ref<engine::Object>> screenDict;
    std::map<std::string, MapTemplate> mapDict;
    std::map<std::string, engine::Ref<engine::Object>> mapDecorDict;
};

/// Opens the screen of that key when it starts.
class PageDevelopmentManager final : public engine::Component {
public:
    explicit PageDevelopmentManager(std::string resourceKey) : _resourceKey(std::move(resourceKey)) {}

    std::string _resourceKey;

private:
    void OnFirstFrame() override;
};

} // namespace duskhold

#include "battle/units/unit_db.h"
#include "core/text/lang.h"
#include "dev/gallery/gallery.h"
#include "engine/animation/animator.h"
#include "engine/assets.h"
#include "engine/draw/camera.h"
#include "engine/draw/image.h"
#include "engine/ui/text.h"
#include "presentation/landscape.h"
#include "presentation/presentation.h"
#include "widgets/theme/builders.h"

namespace tavrin {
namespace {

constexpr Color kBackdrop{0.42f, 0.3f, 0.38f};
constexpr float kCaptionHeight = 34;
// Between the captions of neighbouring cells.
constexpr float kCaptionGap = 12;
// Room for the tallest boss.
constexpr float kTallest = 500;

// A rig, caught in a clip or standing idle, over its caption.
struct Exhibit {
  RigName rig;
  std::string clip;
  std::string caption;
  // The caption is what the player reads, in the gallery's language, rather than a name of the art.
  bool isName = false;
};

// The names that players read are set as they are in the game; the names of clips and effects, as notes.
constexpr theme::TextStyle kNameCaption = theme::kSmallCaption;
constexpr theme::TextStyle kArtCaption = theme::kNote.In(theme::kParchment);

Stage& EmptyStage() {
  Engine::Current().DefineScene("Exhibition", {[](Stage&) {}});
  Engine::Current().LoadSceneNow("Exhibition");
  return CurrentStage();
}

std::string ShortName(const RigName& rig) { return rig.name.substr(rig.name.find('/') + 1); }

std::vector<Exhibit> Exhibits(std::initializer_list<std::string_view> kinds, const std::string& clip = {}) {
  std::vector<Exhibit> all;
  for (const std::string_view kind : kinds) {
    for (const RigName& rig : Service<Assets>().RigsStartingWith(kind))
      all.push_back({rig, clip, ShortName(rig)});
  }
  return all;
}

// Figures under the name of the first unit that wears them, where one does.
std::vector<Exhibit> Figures(std::initializer_list<std::string_view> kinds) {
  std::vector<Exhibit> all = Exhibits(kinds);
  for (Exhibit& exhibit : all) {
    const auto& units = UnitDB::Load();
    const auto wearer = std::ranges::find(units, exhibit.rig, &UnitTemplate::figure);
    if (wearer == units.end()) continue;
    exhibit.caption = Lang::GetValue(wearer->unitName);
    exhibit.isName = true;
  }
  return all;
}

// The most telling moment of a clip: where its blow lands, where a fall ends, or else early on.
float Climax(const Clip& clip) {
  const auto blow = std::ranges::find(clip.events, "AttackStart", &Clip::Event::name);
  if (blow != clip.events.end()) return blow->time;
  return clip.seconds * (clip.name == "death" || clip.name == "on" ? 0.62f : 0.25f);
}

void ShootSheet(Gallery& gallery, Sandbox& game, const std::string& name,
                const std::vector<Exhibit>& exhibits, int columns) {
  constexpr float kExposure = 1;
  Node& canvas = EmptyStage().Canvas();
  canvas.AddChild("Backdrop").Fill().Add<Image>(Sprite{}, kBackdrop);
  const int rows = (static_cast<int>(exhibits.size()) + columns - 1) / columns;
  const Vec2 cell{canvas.Size().x / columns, canvas.Size().y / rows};
  const float zoom = std::min((cell.y - kCaptionHeight) / kTallest, cell.x / kTallest);

  for (int index = 0; const auto& [rig, clip, caption, isName] : exhibits) {
    const int row = index / columns;
    const int column = index++ % columns;
    Node& spot = canvas.AddChild(rig.name).Pin(kTopLeft, cell * Vec2{column + 0.5f, -row - 1.f});
    spot.position.y += kCaptionHeight;
    Node& figure = spot.AddChild("Figure");
    figure.scale = {zoom, zoom};
    auto& animator = figure.Add<Animator>(rig);
    AddText(spot, "Caption", caption, isName ? kNameCaption : kArtCaption,
            {cell.x - kCaptionGap, kCaptionHeight})
        .GetNode()
        .At({0, -kCaptionHeight / 2});
    if (const Clip* shown = animator.GetRig().FindClip(clip)) {
      animator.Play(clip);
      animator.speed = Climax(*shown) / kExposure;
    }
  }
  game.Run(kExposure);
  gallery.Shoot(name);
}

// One figure of each body plan, through its clips.
std::vector<Exhibit> Poses() {
  std::vector<Exhibit> all;
  for (const char* rig : {"hero/warden", "death/death", "enemy/grave_hound", "enemy/ash_moth"}) {
    for (const char* clip :
         {"run", "skill_1", "skill_2", "skill_3", "skill_4", "skill_5", "hit_1", "death"}) {
      all.push_back({{rig}, clip, clip});
    }
  }
  return all;
}

// Far enough along the road for the layers to have slipped, and for the seam of the ground to be in view.
void ShootLandscape(Gallery& gallery, Sandbox& game, const std::string& name) {
  constexpr Vec2 kHeroPlace{86, 0};
  Node& world = EmptyStage().World();
  Node& camera = world.AddChild("Camera");
  AddMainCamera(camera);
  camera.position += kHeroPlace;
  camera.Get<Camera>()->orthographicSize = CurrentStage().Canvas().Size().y / 2 / kLayoutUnitsPerWorldUnit;
  AddLandscape(world, name);
  world.AddChild("Hero").At(kHeroPlace).Add<Animator>(RigName{"hero/warden"});
  world.AddChild("Death").At(kHeroPlace + Vec2{12, 0}).Add<Animator>(RigName{"death/death"});
  game.Run(1);
  gallery.Shoot("landscape_" + name);
}

}  // namespace

void ShootArt(Gallery& gallery) {
  Sandbox& game = gallery.NewGame();
  ShootSheet(gallery, game, "figures_heroes_and_bosses", Figures({"hero/", "death/", "boss/"}), 5);
  ShootSheet(gallery, game, "figures_enemies", Figures({"enemy/"}), 10);
  ShootSheet(gallery, game, "figures_poses", Poses(), 8);
  ShootSheet(gallery, game, "props", Exhibits({"prop/"}, "on"), 6);
  ShootSheet(gallery, game, "effects", Exhibits({"effect/", "aura/"}, "appear"), 9);
  for (const LandscapeTemplate& land : LandscapeDB::LoadDB().landscapes) {
    ShootLandscape(gallery, game, land.name);
  }
}

}  // namespace tavrin

#include "platform/hud.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "support/engine_fixture.h"

using namespace engine;
using testing_support::EngineTest;

namespace {
const Color kBlue = Color::FromBytes(62, 122, 194);
}

class HudTest : public EngineTest {
 protected:
  FloatingText* text() {
    GameObject* root = CreateObject("HUD Root");
    root->AddComponent<UiRoot>();
    root->AddComponent<HudRoot>();
    auto* ft = CreateObject("HudText(Clone)", root->transform())->AddComponent<FloatingText>();
    return ft;
  }
  static float Y(const FloatingText::Line* l) { return l->label->transform()->localPosition().y; }
  // A screen of 1000 x 500 and a main camera looking along z at ten units a side: 50 pixels a unit.
  Camera* orthoView() {
    app().setScreenSize(1000, 500);
    GameObject* camObj = CreateObject("Main Camera");
    camObj->setTag("MainCamera");
    auto* cam = camObj->AddComponent<Camera>();
    cam->orthographic = true;
    cam->orthographicSize = 5;
    camObj->transform()->setPosition({0, 0, -10});
    return cam;
  }

  // A HUD root with a label that follows the player "Sumo_1" at (2, 1, 0), one line under it.
  struct Follower {
    UiRoot* ui;
    GameObject* player;
    GameObject* label;
    FollowTarget* follow;
    GameObject* line;
  };
  static Follower follower() {
    GameObject* root = CreateObject("HUD Root");
    Follower f{};
    f.ui = root->AddComponent<UiRoot>();
    root->AddComponent<HudRoot>();
    f.player = CreateObject("Sumo_1");
    f.player->transform()->setPosition({2, 1, 0});
    f.label = CreateObject("HudText(Clone)", root->transform());
    f.follow = f.label->AddComponent<FollowTarget>();
    f.follow->target = f.player->transform();
    f.line = CreateObject("HudLine", f.label->transform());
    return f;
  }
};

TEST_F(HudTest, AHudRootRegistersWhenCreatedAndLeavesWhenDestroyed) {
  EXPECT_EQ(HudRoot::current(), nullptr);
  GameObject* a = CreateObject("HUD A");
  auto* ra = a->AddComponent<HudRoot>();
  EXPECT_EQ(HudRoot::current(), ra);
  auto* rb = CreateObject("HUD B")->AddComponent<HudRoot>();
  EXPECT_EQ(HudRoot::current(), rb) << "the last one created";
  Destroy(rb->gameObject());
  frames(1);
  EXPECT_EQ(HudRoot::current(), ra);
  // A root on an object that starts inactive registers when the object first wakes.
  GameObject* c = CreateObject("HUD C");
  c->SetActive(false);
  auto* rc = c->AddComponent<HudRoot>();
  EXPECT_EQ(HudRoot::current(), ra);
  c->SetActive(true);
  EXPECT_EQ(HudRoot::current(), rc);
}

TEST_F(HudTest, TheLineThatLeavesLastSitsLowestAndEveryOtherAboveTheLinesThatLeaveAfterIt) {
  FloatingText* ft = text();
  ft->Add("Alex", kBlue, 10000.0f);
  frames(30);
  ft->Add(" ", Color::white(), 1.0f);  // a taunt: one second
  frames(30);
  auto lines = ft->stacked();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]->text, "Alex");
  EXPECT_EQ(lines[1]->text, " ");
  EXPECT_EQ(Y(lines[0]), 0.0f);
  EXPECT_EQ(Y(lines[1]), 30.0f);
  EXPECT_EQ(lines[0]->label->color, kBlue);

  // A second name line sits below the first: it leaves later.
  ft->Add("Alex", kBlue, 10000.0f);
  frames(20);
  lines = ft->stacked();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_GT(lines[0]->added, lines[1]->added);
  EXPECT_EQ(lines[2]->text, " ");
  EXPECT_LT(Y(lines[0]), Y(lines[1]));
  EXPECT_LT(Y(lines[1]), Y(lines[2]));

  // The taunt leaves after its second: it fades by the alpha curve (keeping its place above the
  // names, which is higher than the offset curve lifts it), then goes.
  frames(130);
  lines = ft->stacked();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_GE(Y(lines[2]), 60.0f);
  EXPECT_LT(lines[2]->label->color.a, 0.9f);
  EXPECT_GT(lines[2]->label->color.a, 0.1f);
  frames(200);
  EXPECT_EQ(ft->lineCount(), 2u);
  EXPECT_EQ(ft->transform()->childCount(), 2);
}

TEST_F(HudTest, StayTimesCountRealSecondsWhateverTheTimeScale) {
  FloatingText* ft = text();
  eng().time().setTimeScale(0.0f);
  ft->Add("rises", Color::white(), 0.2f);
  frames(102);  // 1.5 s after it began to leave: half way up the offset curve
  ASSERT_EQ(ft->lineCount(), 1u);
  EXPECT_NEAR(Y(ft->stacked()[0]), 20.0f, 0.5f);
  frames(120);
  EXPECT_EQ(ft->lineCount(), 0u);
  ft->Add("gone soon", Color::white(), 0.5f);
  ft->Add("stays", Color::white(), 10000.0f);
  ft->Add("bad stay", Color::white(), NAN);
  EXPECT_TRUE(log().containsError("stay"));
  frames(60 * 4);  // 0.5 s + the 3 s of the leaving curves, and a little
  ASSERT_EQ(ft->lineCount(), 1u);
  EXPECT_EQ(ft->stacked()[0]->text, "stays");
}

TEST_F(HudTest, AFollowTargetKeepsItsObjectOverTheTargetHidesOffViewAndGoesWithIt) {
  orthoView();
  const Follower f = follower();
  UiRoot* ui = f.ui;
  GameObject *player = f.player, *label = f.label, *line = f.line;
  FollowTarget* follow = f.follow;
  auto near = [](Vector3 a, Vector3 b) { return Vector3::Distance(a, b) < 1e-3f; };
  frames(1);
  // 50 pixels a unit: the target is 100 right and 50 up of the centre.
  EXPECT_TRUE(near(label->transform()->position(), ui->ScreenToWorld({600, 300})));
  EXPECT_TRUE(line->activeSelf());
  player->transform()->setPosition({20, 1, 0});
  frames(1);
  EXPECT_FALSE(follow->targetVisible());
  EXPECT_FALSE(line->activeSelf());
  player->transform()->setPosition({-2, -1, 0});
  frames(1);
  EXPECT_TRUE(line->activeSelf());
  EXPECT_TRUE(near(label->transform()->position(), ui->ScreenToWorld({400, 200})));
  Destroy(player);
  frames(2);
  EXPECT_EQ(Find("HudText(Clone)"), nullptr);
  EXPECT_EQ(log().errorCount(), 0u);
}

// A follower keeps its camera's mapping, and its own spot while nothing it rests on changed, between
// frames: after every change of the camera (and of which one is the main camera), of what it hangs
// from, of its projection and viewport, of the screen or of the UI's scale, of the target and of
// what carries it, and of the label's own place, it stands exactly where a fresh mapping puts it
// (and, where the change moves that spot, somewhere else than before the change).
TEST_F(HudTest, AFollowerPlacesItselfAfreshAfterEveryChangeOfItsCameraAndItsUi) {
  app().setScreenSize(1000, 500);
  GameObject* rig = CreateObject("Rig");
  GameObject* camObj = CreateObject("Main Camera", rig->transform());
  camObj->setTag("MainCamera");
  auto* cam = camObj->AddComponent<Camera>();
  cam->fieldOfView = 60;
  camObj->transform()->setPosition({0, 0, -10});
  GameObject* otherRig = CreateObject("Other Rig");
  otherRig->transform()->setPosition({0.5f, 0, 0});
  GameObject* secondObj = CreateObject("Second Camera");
  auto* second = secondObj->AddComponent<Camera>();
  secondObj->transform()->setPosition({1, 0.5f, -12});
  const Follower f = follower();
  UiRoot* ui = f.ui;
  GameObject *player = f.player, *label = f.label;
  FollowTarget* follow = f.follow;
  ui->scalingHeight = 720;

  // Where a fresh mapping through the camera it follows puts the label, in the label's parent.
  auto expected = [&](Camera* through) {
    const UiPlacement p = WorldToUi(*through, *ui, player->transform()->position());
    return std::make_pair(label->transform()->parent()->InverseTransformPoint(p.worldPosition), p.visible);
  };
  GameObject* carrier = CreateObject("Carrier");
  GameObject* panel = CreateObject("Panel", ui->transform());
  panel->transform()->setLocalPosition({30, -20, 0});
  struct Change {
    const char* what;
    std::function<void()> make;
    Camera* through;
    bool moves = true;  // the label's spot in its parent changes
  };
  const Change changes[] = {
      {"nothing", [] {}, cam, false},
      {"the camera moves", [&] { camObj->transform()->setPosition({0.5f, 0.25f, -9}); }, cam},
      {"the camera turns", [&] { camObj->transform()->setEulerAngles({2, -3, 1}); }, cam},
      {"the rig it hangs from moves", [&] { rig->transform()->setPosition({-0.75f, 0, 1}); }, cam},
      {"the rig turns", [&] { rig->transform()->setEulerAngles({0, 4, 0}); }, cam},
      {"the rig grows", [&] { rig->transform()->setLocalScale({1.5f, 1.5f, 1.5f}); }, cam},
      {"the camera hangs from another rig", [&] { camObj->transform()->SetParent(otherRig->transform(), false); }, cam},
      {"the field of view narrows", [&] { cam->fieldOfView = 40; }, cam},
      {"the camera goes orthographic", [&] { cam->orthographic = true; }, cam},
      {"its size grows", [&] { cam->orthographicSize = 7; }, cam},
      {"its viewport shrinks", [&] { cam->viewportRect = {0.1f, 0.2f, 0.5f, 0.6f}; }, cam},
      {"the screen changes size", [&] { app().setScreenSize(800, 600); }, cam},
      {"the UI root scales anew", [&] { ui->scalingHeight = 1080; }, cam},
      {"the main camera goes: the other one is used", [&] { cam->setEnabled(false); }, second},
      {"the first camera comes back untagged and deeper", [&] {
         camObj->setTag("Untagged");
         cam->depth = 1;
         cam->setEnabled(true);
       }, cam},
      {"the other camera goes deeper", [&] { second->depth = 2; }, second},
      {"the first camera is tagged again", [&] { camObj->setTag("MainCamera"); }, cam},
      {"the first camera goes again", [&] { cam->setEnabled(false); }, second},
      {"the follower is given the first camera", [&] {
         cam->setEnabled(true);
         follow->gameCamera = cam;
       }, cam},
      {"the target moves", [&] { player->transform()->setPosition({-1, -0.5f, 1}); }, cam},
      {"the target is carried, where it stands", [&] { player->transform()->SetParent(carrier->transform()); }, cam,
       false},
      {"its carrier moves", [&] { carrier->transform()->setPosition({0.5f, 0.25f, 0}); }, cam},
      {"its carrier turns", [&] { carrier->transform()->setEulerAngles({0, 0, 20}); }, cam},
      {"something else moves the label: it is put back", [&] { label->transform()->setLocalPosition({3, 3, 0}); },
       cam, false},
      {"the label hangs from a panel", [&] { label->transform()->SetParent(panel->transform(), false); }, cam},
      {"the panel moves", [&] { panel->transform()->setLocalPosition({-40, 10, 0}); }, cam},
  };
  frames(1);
  Vector3 before = label->transform()->localPosition();
  for (const Change& c : changes) {
    SCOPED_TRACE(c.what);
    c.make();
    frames(1);
    const auto [position, visible] = expected(c.through);
    EXPECT_TRUE(label->transform()->localPosition() == position)
        << label->transform()->localPosition().x << ", " << label->transform()->localPosition().y << " against "
        << position.x << ", " << position.y;
    EXPECT_EQ(follow->targetVisible(), visible);
    if (c.moves) {
      EXPECT_FALSE(position == before) << "the change moves nothing";
    }
    before = position;
  }
  EXPECT_EQ(log().errorCount(), 0u);
}

// The UI root a follower maps into is kept between frames and looked up again whenever the answer
// may change: after each change below the cache answers what a fresh look-up does.
TEST_F(HudTest, AKeptUiRootFollowsEveryChangeOfTheHierarchyAndTheRoots) {
  GameObject* a = CreateObject("HUD A");
  a->AddComponent<UiRoot>();
  GameObject* b = CreateObject("HUD B");
  b->AddComponent<UiRoot>();
  GameObject* panel = CreateObject("Panel", a->transform());
  GameObject* label = CreateObject("HudText(Clone)", panel->transform());
  auto* follow = label->AddComponent<FollowTarget>();
  UiRootCache cache;
  ASSERT_EQ(cache.get(*follow), a->GetComponent<UiRoot>());
  struct Change {
    const char* what;
    std::function<void()> make;
  };
  const Change changes[] = {
      {"nothing", [] {}},
      {"the label moves under the other root", [&] { label->transform()->SetParent(b->transform()); }},
      {"and back under the panel", [&] { label->transform()->SetParent(panel->transform()); }},
      {"a nearer root is added on the panel", [&] { panel->AddComponent<UiRoot>(); }},
      {"the nearer root is destroyed", [&] { Destroy(panel->GetComponent<UiRoot>()); }},
      {"the panel moves under the other root", [&] { panel->transform()->SetParent(b->transform()); }},
      {"the root above is destroyed", [&] { Destroy(b->GetComponent<UiRoot>()); }},
      {"the label stands alone", [&] { label->transform()->SetParent(nullptr); }},
      {"a root is added on the label itself", [&] { label->AddComponent<UiRoot>(); }},
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.what);
    c.make();
    EXPECT_EQ(cache.get(*follow), UiRoot::Of(*follow)) << "at once";
    frames(1);
    EXPECT_EQ(cache.get(*follow), UiRoot::Of(*follow)) << "a frame later";
  }
  EXPECT_EQ(log().errorCount(), 0u);
}

// Players standing together: their floating names, each following its own player, are moved up
// from the lowest until none covers another, and each falls back to its player's spot once they
// stand apart. Without the keeper they stay where their players are.
TEST_F(HudTest, KeptApartFloatingTextsCoverNoneOfEachOtherAndReturnOverTheirTargets) {
  Camera* cam = orthoView();
  GameObject* root = CreateObject("HUD Root");
  root->AddComponent<UiRoot>();
  root->AddComponent<HudRoot>();
  auto* keeper = root->AddComponent<KeepTextsApart>();
  struct Name {
    GameObject* player;
    GameObject* text;
  };
  std::vector<Name> names;
  const Vector3 starts[3] = {{0, 0, 0}, {0.2f, 0.1f, 0}, {-0.1f, -0.05f, 0}};
  for (int i = 0; i < 3; ++i) {
    GameObject* player = CreateObject("Player_" + std::to_string(i + 1));
    player->transform()->setPosition(starts[i]);
    GameObject* text = CreateObject("HudText(Clone)", root->transform());
    text->AddComponent<FollowTarget>()->target = player->transform();
    text->AddComponent<FloatingText>()->Add("Name " + std::to_string(i + 1), kBlue, 10000.0f);
    names.push_back({player, text});
  }
  frames(30);  // the lines have popped in to their full size
  auto box = [](const Name& n) {
    const Label* l = n.text->transform()->GetChild(0)->gameObject()->GetComponent<Label>();
    const Vector2 s = l->printedSize();
    const Vector3 at = n.text->transform()->localPosition();
    return RectF{at.x - s.x / 2, at.y - s.y / 2, s.x, s.y};
  };
  auto overlap = [](const RectF& a, const RectF& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
  };
  for (std::size_t a = 0; a < names.size(); ++a)
    for (std::size_t b = a + 1; b < names.size(); ++b)
      EXPECT_FALSE(overlap(box(names[a]), box(names[b]))) << a << " and " << b;
  // The lowest stays over its player; the others were only moved up.
  const UiRoot& ui = *root->GetComponent<UiRoot>();
  auto over = [&](const Name& n) { return ui.transform()->InverseTransformPoint(WorldToUi(*cam, ui, n.player->transform()->position()).worldPosition); };
  EXPECT_NEAR(names[2].text->transform()->localPosition().y, over(names[2]).y, 1e-3f);
  for (const Name& n : names) {
    EXPECT_NEAR(n.text->transform()->localPosition().x, over(n).x, 1e-3f);
    EXPECT_GE(n.text->transform()->localPosition().y, over(n).y - 1e-3f);
  }
  // Apart, each stands over its own player again.
  for (int i = 0; i < 3; ++i) names[static_cast<std::size_t>(i)].player->transform()->setPosition({-3.0f + 3.0f * i, 0, 0});
  frames(1);
  for (const Name& n : names) EXPECT_LT(Vector3::Distance(n.text->transform()->localPosition(), over(n)), 1e-3f);
  // Without the keeper, texts that meet stay where their players are.
  Destroy(keeper);
  frames(1);
  for (const Name& n : names) n.player->transform()->setPosition({0, 0, 0});
  frames(1);
  for (const Name& n : names) EXPECT_LT(Vector3::Distance(n.text->transform()->localPosition(), over(n)), 1e-3f);
}

// The keeper's ceiling and spread: names of players standing together at the top of the view are
// laid from the ceiling down, none reaching above it, and the spread keeps that share of room
// between them.
TEST_F(HudTest, KeptApartTextsStayUnderTheCeilingWithTheirSpread) {
  Camera* cam = orthoView();
  GameObject* root = CreateObject("HUD Root");
  root->AddComponent<UiRoot>();
  root->AddComponent<HudRoot>();
  auto* keeper = root->AddComponent<KeepTextsApart>();
  keeper->gap = 0;
  keeper->spread = 0.5f;
  std::vector<GameObject*> texts;
  std::vector<GameObject*> players;
  for (int i = 0; i < 3; ++i) {
    GameObject* player = CreateObject("Player_" + std::to_string(i + 1));
    player->transform()->setPosition({0.1f * i, 0.05f * i, 0});
    GameObject* text = CreateObject("HudText(Clone)", root->transform());
    text->AddComponent<FollowTarget>()->target = player->transform();
    text->AddComponent<FloatingText>()->Add("Name " + std::to_string(i + 1), kBlue, 10000.0f);
    texts.push_back(text);
    players.push_back(player);
  }
  const UiRoot& ui = *root->GetComponent<UiRoot>();
  const float spot = ui.transform()->InverseTransformPoint(WorldToUi(*cam, ui, players[0]->transform()->position()).worldPosition).y;
  keeper->ceiling = spot;  // every name would stand above it over its player
  frames(30);
  struct Box {
    float x, y, w, h;
  };
  std::vector<Box> boxes;
  for (GameObject* t : texts) {
    const Label* l = t->transform()->GetChild(0)->gameObject()->GetComponent<Label>();
    const Vector2 s = l->printedSize();
    const Vector3 at = t->transform()->localPosition();
    boxes.push_back({at.x - s.x / 2, at.y - s.y / 2, s.x, s.y});
  }
  for (std::size_t a = 0; a < boxes.size(); ++a) {
    // Its box taken half as large again reaches the ceiling at most.
    EXPECT_LE(boxes[a].y + boxes[a].h * 1.25f, spot + 1e-2f) << a;
    for (std::size_t b = a + 1; b < boxes.size(); ++b) {
      const float apart = std::max(boxes[a].y - (boxes[b].y + boxes[b].h), boxes[b].y - (boxes[a].y + boxes[a].h));
      EXPECT_GE(apart, 0.5f * boxes[a].h - 1e-2f) << a << " and " << b << ": a half line between them";
    }
  }
  // Without a ceiling the lowest stands over its player again and the others above it.
  keeper->ceiling = std::numeric_limits<float>::infinity();
  frames(1);
  float lowest = std::numeric_limits<float>::infinity();
  for (GameObject* t : texts) lowest = std::min(lowest, t->transform()->localPosition().y);
  EXPECT_NEAR(lowest, spot, 1e-2f);
  EXPECT_EQ(log().errorCount(), 0u);
}

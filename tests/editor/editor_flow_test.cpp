// Around the grid: the tutorial of a new board, the pause popup and restart, the camera fit, and the
// landscape build's own grid.
#include <gtest/gtest.h>

#include "editor_fixture.h"
#include "game/CameraController_editor.h"
#include "game/LevelSelection.h"

namespace {

using Origins = std::vector<GridPos>;

bool StepShown(EditorFixture& f, int step) { return f.Shown("step" + std::to_string(step)); }

TEST(EditorFlow, TheTutorialOfANewBoardAndItsGates) {
  EditorFixture f;
  Editor* ed = f.Open(0);
  ASSERT_TRUE(ed->tutorial);
  EXPECT_EQ(ed->step_tuto, 1);
  EXPECT_TRUE(f.Shown("Tuto"));
  EXPECT_TRUE(StepShown(f, 1));
  EXPECT_FALSE(StepShown(f, 2));

  f.DoubleTap(0, 5, 4);
  EXPECT_EQ(ed->step_tuto, 2);
  EXPECT_TRUE(StepShown(f, 2));
  EXPECT_TRUE(f.Shown("Check")) << "a check mark for every step";
  // Longer than the 0.2 s double-tap window, so the next tap cannot pair with the last one.
  f.Wait(0.3);
  f.DoubleTap(0, 11, 4);  // no creating during step 2
  EXPECT_EQ(ed->_Total, 1);
  EXPECT_FALSE(f.Shown("ErrorMsg"));
  f.Wait(0.3);
  f.Drag({0, 5, 4}, {0, 9, 8});
  EXPECT_EQ(ed->step_tuto, 3);
  EXPECT_EQ(f.Tiles(), (Origins{{0, 9, 8}}));

  // One tap selects; the delete button appears only once the double-tap window is over, hence the
  // wait.
  f.Tap(0, 9, 8);
  f.Wait(0.3);
  ASSERT_TRUE(f.Shown("Delete_tile")) << "shown for a selected tile at step 3";
  ed->Delete_tile();
  EXPECT_TRUE(StepShown(f, 4)) << "the last text at once";
  // The text runs ahead of the step: step4 shows at once, but step_tuto stays 3 for a second. The
  // tap at about 0.5 s therefore changes nothing, and after 0.6 s more the next one ends the
  // tutorial.
  EXPECT_EQ(ed->step_tuto, 3);
  f.Wait(0.5);
  f.Tap(f.Over(0, 8, 8));  // within the second: the tutorial stays
  EXPECT_TRUE(ed->tutorial);
  f.Wait(0.6);
  EXPECT_EQ(ed->step_tuto, 4);
  f.Tap(f.Over(0, 8, 8));
  EXPECT_FALSE(ed->tutorial);
  EXPECT_FALSE(f.Shown("Tuto"));
  f.Wait(1);
  EXPECT_FALSE(f.Shown("Check"));
  EXPECT_FALSE(ed->check_animating);
}

TEST(EditorFlow, ASavedBoardOpensWithoutTheTutorial) {
  EditorFixture f;
  f.WriteBoard(3, {{0, 2, 2}, {0, 4, 2}});
  Editor* ed = f.Open(3);
  EXPECT_FALSE(ed->tutorial);
  EXPECT_FALSE(f.Shown("Tuto"));
  EXPECT_EQ(ed->mymahjong, 3);
  EXPECT_EQ(f.Text("tiles_count"), "2 tiles");
}

TEST(EditorFlow, RestartEmptiesTheBoardButNotItsFile) {
  EditorFixture f;
  // Four tiles, then one moved and another selected, so the restart has unsaved changes and a
  // selection to clear.
  f.WriteBoard(0, {{0, 2, 2}, {0, 4, 2}, {1, 3, 2}, {0, 10, 10}});
  Editor* ed = f.Open(0);
  f.Drag({0, 10, 10}, {0, 12, 14});
  f.Tap(1, 3, 2);  // one selected, too
  f.Wait(0.3);
  // Taken after the drag and before the restart: equal bytes later mean that only the open board
  // was emptied.
  std::string before = *f.g.data->ReadAll(Editor::BoardFile(0));
  ed->ShowPauseMenu();
  f.Wait(1);
  ed->Restart();
  EXPECT_TRUE(f.Shown("Popup_restart"));
  EXPECT_FALSE(f.Shown("Popup_pause"));
  ed->CancelRestart();
  EXPECT_TRUE(f.Shown("Popup_pause"));
  ed->Restart();
  ed->ConfirmRestart();
  f.Frames(1);
  EXPECT_TRUE(f.Tiles().empty());
  EXPECT_EQ(ed->grid().TileCount(), 0);
  EXPECT_EQ(f.Text("tiles_count"), "0 tile");
  EXPECT_FALSE(ed->tile_selected);
  EXPECT_FALSE(f.Shown("Delete_tile"));
  EXPECT_TRUE(ed->can_move);
  EXPECT_EQ(*f.g.data->ReadAll(Editor::BoardFile(0)), before);
  f.Wait(1);
  EXPECT_FALSE(f.Shown("Popup_restart"));
  // The board is usable again at once.
  f.DoubleTap(0, 6, 6);
  EXPECT_EQ(f.Tiles(), (Origins{{0, 6, 6}}));
}

TEST(EditorFlow, ThePopupSlidesDownAndBackUp) {
  EditorFixture f;
  Editor* ed = f.OpenWithoutTutorial();
  auto y = [&] { return ed->Popup->rectTransform()->anchoredPosition.y; };
  EXPECT_EQ(y(), 500);
  ed->ShowPauseMenu();
  EXPECT_FALSE(f.Shown("SaveAndQuit"));
  EXPECT_FALSE(f.Shown("ShowPauseMenu"));
  // Strictly between the closed 500 and the open 0 after three frames: the popup slides and does
  // not jump.
  f.Frames(3);
  EXPECT_GT(y(), 0);
  EXPECT_LT(y(), 500);
  f.Wait(1);
  EXPECT_EQ(y(), 0);
  ed->ShowHelp();
  EXPECT_TRUE(f.Shown("Popup_help"));
  EXPECT_FALSE(f.Shown("Popup_pause"));
  ed->HideHelp();
  ed->HidePauseMenu();
  f.Wait(1);
  EXPECT_EQ(y(), 500);
  EXPECT_FALSE(f.Shown("Popup_pause"));
  EXPECT_TRUE(f.Shown("SaveAndQuit"));
  EXPECT_TRUE(f.Shown("ShowPauseMenu"));
}

TEST(EditorFlow, TheCameraShowsTheWholeGridWithItsMargins) {
  EditorFixture f;
  f.g.e.SetScreenSize(320, 500);  // a 320 × 500 canvas: 14 rows
  Editor* ed = f.OpenWithoutTutorial();
  CameraController_editor* cam = ed->cam;
  EXPECT_EQ(ed->_Y_tiles, 14);
  // The rig stands at the middle of these limits: (-4.35 + 50.75) / 2 = 23.2 and (-20.5 + 69.7) /
  // 2 = 24.6. The size is half the height, 90.2 / 2 = 45.1; at 320 / 500 that shows 28.86 to each
  // side, more than the 27.55 needed, so the height decides.
  EXPECT_NEAR(cam->min_x, -4.35, 1e-4);
  EXPECT_NEAR(cam->max_x, 50.75, 1e-4);
  EXPECT_NEAR(cam->min_y, -20.5, 1e-4);
  EXPECT_NEAR(cam->max_y, 69.7, 1e-4);
  eng::Vec3 rig = cam->gameObject()->transform().position();
  EXPECT_NEAR(rig.x, 23.2, 1e-4);
  EXPECT_NEAR(rig.z, 24.6, 1e-4);
  EXPECT_NEAR(cam->size, 45.1, 1e-3);
  EXPECT_EQ(cam->m_Camera->orthographicSize, cam->size);
  EXPECT_EQ(cam->bg_Camera->orthographicSize, cam->size);
  // The backdrop fills the background camera's view.
  eng::Vec3 scale = cam->background->transform().localScale();
  // A scale of 1 covers 10 units, so a view 90.2 high needs 9.02, and 0.64 of that, about 5.77,
  // across.
  EXPECT_NEAR(scale.z, cam->size * 2 / 10, 1e-4);
  EXPECT_NEAR(scale.x, 320.0f / 500 * cam->size * 2 / 10, 1e-4);
  // A wider window is framed again.
  f.g.e.SetScreenSize(500, 500);
  f.Frames(1);
  // scale is a copy from before the resize. The height still decides on a square screen, so only
  // the width grows, by 500 / 320, from 5.77 to 9.02.
  EXPECT_NEAR(scale.x * 500 / 320, cam->background->transform().localScale().x, 1e-3);
}

TEST(EditorFlow, TheLandscapeBuildHasItsOwnGridAndScenes) {
  EditorFixture f(false);
  f.g.e.SetScreenSize(640, 360);
  Editor* ed = f.OpenWithoutTutorial();
  EXPECT_EQ(ed->_Y_tiles, 10);
  f.DoubleTap(0, 3, 3);
  f.DoubleTap(0, 5, 3);
  // Two tiles are the least that gets saved: a single one would be dropped as odd, and the second
  // half would find no file.
  ASSERT_EQ(ed->_Total, 2);
  ed->SaveAndQuit();
  ASSERT_TRUE(f.WaitForSceneChange());
  EXPECT_EQ(f.g.e.activeScene(), "main_menu_landscape");
  EXPECT_TRUE(f.OnOwnBoards()) << "the menu opens on the player's boards";
  // Played from the editor: the landscape game screen, on this board.
  ed = f.Open(0);
  EXPECT_EQ(ed->_Total, 2);
  ed->ShowPauseMenu();
  // Nothing answers at the service address, so the upload fails, and the game screen opens all the
  // same.
  ed->PlayThisBoard();
  ASSERT_TRUE(f.WaitForSceneChange());
  EXPECT_EQ(f.g.e.activeScene(), "base_landscape");
  EXPECT_TRUE(LevelSelection::is_mymahjong);
  EXPECT_EQ(f.g.board()->_Total, 2);
}

}  // namespace

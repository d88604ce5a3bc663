#pragma once
// The board editor's controller: the grid of tile origins and its tile objects, the touch handling
// that creates, selects, drags, drops and deletes tiles, the error box and the counts, the four-step
// tutorial of a new board, the pause popup, saving and loading the board file, and leaving the
// editor through the upload of the board.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/rules/placement.h"
#include "platform/core/behaviour.h"
#include "platform/core/engine.h"
#include "platform/core/inspect.h"
#include "platform/core/physics.h"
#include "platform/ui/widgets.h"

class CameraController_editor;
class Languages_Editor;
class TileEditorManager;

class Editor : public eng::Behaviour, public eng::Inspectable {
 public:
  // ---- set in the scene
  eng::ObjectTemplate base_tile_model;
  CameraController_editor* cam = nullptr;
  Languages_Editor* lang = nullptr;
  float width_Tile = 2.9f, length_Tile = 4.1f, accuracy = 0.5f;
  eng::GameObject *DeleteBtn = nullptr, *ErrorMsg = nullptr, *Canvas = nullptr;
  eng::Text *tiles_count = nullptr, *tile_left_count = nullptr, *message = nullptr;
  eng::GameObject *Tuto = nullptr, *Check = nullptr;
  eng::GameObject *Popup = nullptr, *Popup_pause = nullptr, *Popup_help = nullptr, *Popup_restart = nullptr,
                  *Popup_exit = nullptr;
  eng::GameObject *SaveBtn = nullptr, *homeBtn = nullptr;
  eng::GameObject* exitCloseBtn = nullptr;  // on the leaving page, shown when the board could not be saved
  // The colour of a tile that is neither selected nor dragged, by floor (white where none is given).
  std::vector<eng::Color> floor_tints;
  eng::Color NormalColour(int f) const {
    return f >= 0 && f < static_cast<int>(floor_tints.size()) ? floor_tints[f] : eng::Color::White();
  }
  // The double-tap window: 0.2 s for a finger; a mouse's double click is slower.
  float double_tap_window = 0.2f, mouse_double_tap_window = 0.3f;

  // ---- the board model
  int _X_tiles = kEditorColumns, _Y_tiles = kEditorMinRows, _Floors = kEditorFloors, _Total = 0;
  int board_array_master(int f, int x, int y) const { return grid_.CellAt(f, x, y); }
  void set_board_array_master(int f, int x, int y, int v) { SetOrigin(grid_, f, x, y, v != 0); }
  const BoardModel& grid() const { return grid_; }
  TileEditorManager* tiles_array(int f, int x, int y) const {
    return grid_.InGrid(f, x, y) ? tiles_[Index(f, x, y)] : nullptr;
  }

  // ---- touch and selection state
  bool can_move = true;
  std::optional<eng::RaycastHit> hit;
  bool isTap = false;
  double time2 = 0, touch_start = 0;
  eng::Vec3 original_touch_point;
  bool tile_selected = false;
  TileEditorManager* selected_tile = nullptr;  // kept after deselection until another is selected
  eng::Vec3 original_position;
  bool is_showing_error = false;

  // ---- screen flow
  int mymahjong = 0;
  bool tutorial = false;
  int step_tuto = 1;
  bool check_animating = false;

  // ---- grid and placement
  void Initiate_board();
  bool Can_lay_one_floor_above_here(int f, int x, int y) const { return CanLayOneFloorAboveHere(grid_, f, x, y); }
  bool Lay_possible_here_on_this_floor(int f, int x, int y) const {
    return LayPossibleHereOnThisFloor(grid_, f, x, y);
  }
  bool Can_select_this_tile(const TileEditorManager* tile) const;
  // The world position of a tile with this origin.
  eng::Vec3 Placement(int f, int x, int y) const;
  void Delete_tile();
  void SetTileCountTxt();

  // ---- tutorial
  void TutorialNextStep();

  // ---- pause popup
  void ShowPauseMenu();
  void HidePauseMenu();
  void ShowHelp();
  void HideHelp();
  void Restart();
  void CancelRestart();
  void ConfirmRestart();

  // ---- saving, loading, leaving
  void LoadBoard(const std::string& filename);
  // Saved; or Empty: nothing to play (no tile on floor 0, or one tile alone), nothing is written and
  // the editor leaves for the menu;
  // or Failed: the board could not be written (the old file, if any, is as it was).
  enum class SaveResult { Saved, Empty, Failed };
  SaveResult SaveGame();
  void QuitEditor();
  void SaveAndQuit();
  void PlayThisBoard();
  void GoToHome();
  void ShowFinalActionsBtn(bool play_after);
  // Back from the leaving page to the pause page, after a save that failed.
  void CloseExitPage();
  // "/mymahjong_" + n + ".json" and "/thumbnail_" + n + ".png".
  static std::string BoardFile(int n);
  static std::string ThumbnailFile(int n);
  // The leaving page is up: the editor is on its way to another screen.
  bool leaving() const { return leaving_; }
  // The board file exists but cannot be read as a board; it is never written over without a copy.
  bool board_file_damaged() const { return damagedFile_; }

  // ---- engine
  void Start() override;
  void Update() override;

  // ---- tools
  nlohmann::ordered_json Inspect() const override;
  nlohmann::ordered_json InspectTiles() const override;
  eng::GameObject* TileObject(int f, int x, int y) const override;
  eng::Camera* BoardCamera() const override;
  // The screen point (pixels from the lower-left corner) over origin (x, y) of floor f.
  std::optional<eng::Vec2> ScreenPointOver(int f, int x, int y) const override;

 private:
  size_t Index(int f, int x, int y) const { return (static_cast<size_t>(f) * _X_tiles + x) * _Y_tiles + y; }
  void SetCell(int f, int x, int y, TileEditorManager* t) {
    if (grid_.InGrid(f, x, y)) tiles_[Index(f, x, y)] = t;
  }
  TileEditorManager* CreateTileAt(int f, int x, int y);
  void RemoveTile(TileEditorManager* t);

  // touch handling, one frame (Editor_touch.cpp)
  struct Hover {
    int x = 0, y = 0, l = 0;
    bool inBounds = false;
    eng::Vec3 P;
  };
  Hover HoverAt(const eng::Vec3& point) const;
  void HandleTouch();
  bool TouchBegan(const Hover& hover);  // false: the frame ends
  bool CreateTileByDoubleTap(const Hover& hover);  // false: the frame ends
  void SelectTouched();
  void DragSelected(const eng::Touch& touch, Hover hover);
  void ReleaseSelected(Hover hover);
  void LiftSelected(Hover& hover);
  void PutSelectedBack();
  float TravelFromTouchStart() const;
  bool MousePointer() const;
  void HandleKeys();
  eng::Routine UnselectAll();
  eng::Routine DisplayError(std::string error_txt);
  void ShowError(const std::string& text);

  // tutorial (Editor_tutorial.cpp)
  eng::Routine CheckAnimation();
  eng::Routine StupidlyWaitAndAddStepTuto();
  void ShowTutoStep(int step);

  // popup (Editor_popup.cpp)
  eng::Routine ShowExitPopup(int dir);
  void SlidePopup(int dir);
  void ShowExitPage();

  // leaving (Editor_leave.cpp)
  eng::Routine SendToQuorel(bool play_after);
  void Leave(bool play_after);
  bool KeepCopyAside(const std::string& name, const std::string& bytes);
  void LoadNextScene(const std::string& scene);

  BoardModel grid_;
  std::vector<TileEditorManager*> tiles_;
  bool lifted_ = false;  // the selected tile's origin is cleared while the current touch holds it
  bool heldFromStart_ = false;  // the current touch began on the selected tile
  bool leaving_ = false;
  bool damagedFile_ = false;
  bool sceneRequested_ = false;
};

#pragma once
// Where the board editor lets a tile lie: the grid of tile origins of an edited board, the three
// placement tests, the floor a touch points at, and where a created or dropped tile ends up.
//
// A position is an origin (x, y) on a grid of half-tile steps: a tile with origin (x, y) covers
// columns x, x + 1 and rows y, y + 1. Two tiles of one floor overlap when their origins differ by
// less than 2 in both directions.
#include <optional>
#include <vector>

// The editor's grid: 18 columns, rows from the screen's shape, ten floors.
inline constexpr int kEditorColumns = 18, kEditorFloors = 10, kEditorMinRows = 10;
// The most tiles an edited board may hold.
inline constexpr int kEditorMaxTiles = 164;

struct EditorOrigin {
  int f = 0, x = 0, y = 0;
  bool operator==(const EditorOrigin&) const = default;
};

// Origins of the tiles of an edited board: 1 where a tile has its origin, 0 elsewhere. Cells
// outside the grid read as 0.
class EditorGrid {
 public:
  EditorGrid() = default;
  EditorGrid(int columns, int rows, int floors = kEditorFloors);

  int columns() const { return columns_; }
  int rows() const { return rows_; }
  int floors() const { return floors_; }
  bool Contains(int f, int x, int y) const {
    return f >= 0 && f < floors_ && x >= 0 && x < columns_ && y >= 0 && y < rows_;
  }
  int At(int f, int x, int y) const { return Contains(f, x, y) ? cells_[Index(f, x, y)] : 0; }
  // Writes inside the grid only; a cell outside is left alone.
  void Set(int f, int x, int y, int v) {
    if (Contains(f, x, y)) cells_[Index(f, x, y)] = v;
  }
  // Tile origins of one floor, or of the whole board.
  int Count(int f) const;
  int Count() const;
  // Every origin holding a tile, floors in order, then columns, then rows.
  std::vector<EditorOrigin> Tiles() const;
  void Clear();

 private:
  size_t Index(int f, int x, int y) const { return (static_cast<size_t>(f) * columns_ + x) * rows_ + y; }
  int columns_ = 0, rows_ = 0, floors_ = 0;
  std::vector<int> cells_;
};

// Rows of the editor's grid for a canvas of W × H units: the rows fill the height left above a
// 100-unit strip, rounded down to an even number, and never fewer than ten.
int EditorRowsForCanvas(float canvasWidth, float canvasHeight, float widthTile = 2.9f, float lengthTile = 4.1f);

// A whole tile with this origin lies inside the grid.
bool InEditorBounds(const EditorGrid& g, int x, int y);

// Floor f carries a tile whose origin would be (x, y) on floor f + 1: the tiles of floor f cover
// the upper tile's whole footprint (it rests on one tile, bridges two, or sits on three or four).
// The table (f < 0) carries everything.
bool CanLayOneFloorAboveHere(const EditorGrid& g, int f, int x, int y);
// A tile with origin (x, y) on floor f overlaps no tile of floor f.
bool LayPossibleHereOnThisFloor(const EditorGrid& g, int f, int x, int y);
// Nothing rests on the tile with origin (x, y) on floor f. A tile of the top floor always can be.
bool CanSelectThisTile(const EditorGrid& g, int f, int x, int y);
// Carried from below and free on its own floor.
bool Placeable(const EditorGrid& g, int f, int x, int y);

// The floor a touch over origin (x, y) points at: the lowest floor that does not carry a tile at
// (x, y) on top of it, at most the top floor.
int HoverFloor(const EditorGrid& g, int x, int y);

// Where a double tap creates a tile aimed at `target`: the target itself when placeable, else the
// first placeable of its eight neighbours on its floor, then on each floor above (left, right,
// below, above, then the four corners). Nullopt when nothing is found up to the top floor, or when
// the target floor is above the top one ("Too high!").
std::optional<EditorOrigin> PlaceForNewTile(const EditorGrid& g, EditorOrigin target);

// Where a tile released outside the grid goes: its origin clamped into the grid, on the lowest
// floor whose origin there is free. Nullopt (the tile goes back where it was) when that origin is
// taken on every floor, or when the tile would overlap a neighbour there: every other way of laying
// a tile refuses overlaps, and a board holding one could not be played.
std::optional<EditorOrigin> PlaceForDropOutside(const EditorGrid& g, int x, int y);

// Rounds to the nearest integer, halves to the even one (2.5 → 2, 3.5 → 4).
int RoundHalfEven(double v);

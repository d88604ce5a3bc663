#pragma once
// Where the board editor lets a tile lie: the grid of tile origins of an edited board, the three
// placement tests, the floor a touch points at, and where a created or dropped tile ends up.
//
// A position is an origin (x, y) on a grid of half-tile steps: a tile with origin (x, y) covers
// columns x, x + 1 and rows y, y + 1. Two tiles of one floor overlap when their origins differ by
// less than 2 in both directions.
#include <optional>
#include <vector>

#include "game/rules/board_model.h"

// The editor's grid: 18 columns, rows from the screen's shape, ten floors.
inline constexpr int kEditorColumns = 18, kEditorFloors = 10, kEditorMinRows = 10;
// The most tiles an edited board may hold.
inline constexpr int kEditorMaxTiles = 164;

// The editor's grid is a board value (BoardModel): its width is the columns, its height the rows, a
// cell holds a tile where a tile has its origin; every origin with room for a whole tile may hold one
// (rows from 0, unlike a board read for play). Cells outside the grid read as empty.

// Lays a tile at the origin, or takes it away; nothing happens outside the grid.
void SetOrigin(BoardModel& g, int f, int x, int y, bool tile);
// Tile origins of one floor.
int TilesOnFloor(const BoardModel& g, int f);

// Rows of the editor's grid for a canvas of W × H units: the rows fill the height left above a
// 100-unit strip, rounded down to an even number, and never fewer than ten.
int EditorRowsForCanvas(float canvasWidth, float canvasHeight, float widthTile = 2.9f, float lengthTile = 4.1f);

// A whole tile with this origin lies inside the grid.
bool InEditorBounds(const BoardModel& g, int x, int y);

// Floor f carries a tile whose origin would be (x, y) on floor f + 1: the tiles of floor f cover
// the upper tile's whole footprint (it rests on one tile, bridges two, or sits on three or four).
// The table (f < 0) carries everything.
bool CanLayOneFloorAboveHere(const BoardModel& g, int f, int x, int y);
// A tile with origin (x, y) on floor f overlaps no tile of floor f.
bool LayPossibleHereOnThisFloor(const BoardModel& g, int f, int x, int y);
// Nothing rests on the tile with origin (x, y) on floor f. A tile of the top floor always can be.
bool CanSelectThisTile(const BoardModel& g, int f, int x, int y);
// Carried from below and free on its own floor.
bool Placeable(const BoardModel& g, int f, int x, int y);

// The floor a touch over origin (x, y) points at: the lowest floor that does not carry a tile at
// (x, y) on top of it, at most the top floor.
int HoverFloor(const BoardModel& g, int x, int y);

// Where a double tap creates a tile aimed at `target`: the target itself when placeable, else the
// first placeable of its eight neighbours on its floor, then on each floor above (left, right,
// below, above, then the four corners). Nullopt when nothing is found up to the top floor, or when
// the target floor is above the top one ("Too high!").
std::optional<GridPos> PlaceForNewTile(const BoardModel& g, GridPos target);

// Where a tile released outside the grid goes: its origin clamped into the grid, on the lowest
// floor whose origin there is free. Nullopt (the tile goes back where it was) when that origin is
// taken on every floor, or when the tile would overlap a neighbour there: every other way of laying
// a tile refuses overlaps, and a board holding one could not be played.
std::optional<GridPos> PlaceForDropOutside(const BoardModel& g, int x, int y);

// Rounds to the nearest integer, halves to the even one (2.5 → 2, 3.5 → 4).
int RoundHalfEven(double v);

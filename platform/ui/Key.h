#pragma once
// Keys the UI reacts to, independent of SDL.
enum class Key { Unknown, Escape, Back, Return, Backspace, Delete, Left, Right, Up, Down, Home, End, Tab };

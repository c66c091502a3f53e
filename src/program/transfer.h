// How screens hand control on without growing the stack: each entry returns
// where the program goes next, and one loop runs it.
#pragma once

struct Session;
struct Transfer;
using Entry = Transfer (*)(Session&);

struct Transfer {
  enum class Kind { Entry, MainMenu, Exit };
  Kind kind = Kind::MainMenu;
  Entry entry = nullptr;
  int status = 0;

  static Transfer To(Entry next) { return {Kind::Entry, next, 0}; }
  static Transfer ToMainMenu() { return {Kind::MainMenu, nullptr, 0}; }
  static Transfer Exit(int status) { return {Kind::Exit, nullptr, status}; }
};

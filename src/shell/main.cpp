/*
 * Hands platform::RunProgram the program's name, title and description, with RunPx10 as the
 * function to run.
 */
#include "platform/program_main.h"
#include "shell/run_px10.h"

int main(int argc, char** argv) {
  return platform::RunProgram(
      argc, argv,
      {.name = "px10",
       .description = "Parabolix 1.0: a program for pupils to work with quadratic functions.",
       .title = "PX10 – Parabolix 1.0",
       .run = RunPx10,
       .prints = true});
}

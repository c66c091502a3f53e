// The result sheet of the quadratic tasks' graph screen ("d").
#pragma once

#include "display/result_texts.h"
#include "platform/printer_port.h"

// Prints on printer the head and, by the tag of the task that left them, the
// analysis or the determination lines of the results; the screen stays as it is.
void PrintResultSheet(platform::PrinterPort& printer, ResultTag tag, const ResultTexts& results);

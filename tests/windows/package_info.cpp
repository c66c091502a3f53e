// What Windows knows of an installed package, one "name: value" line each
// (UTF-8):
//   package_info shortcut LNK     a shortcut's target, working folder, icon
//                                 and description, as the Start menu reads it
//   package_info product CODE     an installed product's state, name, version,
//                                 icon and context, as the installed programs
//                                 list it
// Ends with status 1 when there is no such shortcut or product.
#include <windows.h>
// windows.h first: the others build on it.
#include "windows/utf8_text.h"

#include <cstdio>
#include <msi.h>
#include <objbase.h>
#include <shlobj.h>
#include <string>

namespace {

void Print(const char* name, const std::wstring& value) {
  std::printf("%s: %s\n", name, Utf8Of(value).c_str());
}

int Shortcut(const wchar_t* file) {
  if (FAILED(CoInitialize(nullptr))) {
    return 1;
  }
  IShellLinkW* link = nullptr;
  IPersistFile* persisted = nullptr;
  int status = 1;
  if (SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                 reinterpret_cast<void**>(&link))) &&
      SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&persisted))) &&
      SUCCEEDED(persisted->Load(file, STGM_READ))) {
    wchar_t text[MAX_PATH] = L"";
    int index = 0;
    link->GetPath(text, MAX_PATH, nullptr, SLGP_RAWPATH);
    Print("target", text);
    link->GetWorkingDirectory(text, MAX_PATH);
    Print("folder", text);
    link->GetIconLocation(text, MAX_PATH, &index);
    Print("icon", text);
    Print("icon index", std::to_wstring(index));
    link->GetDescription(text, MAX_PATH);
    Print("description", text);
    status = 0;
  }
  if (persisted != nullptr) {
    persisted->Release();
  }
  if (link != nullptr) {
    link->Release();
  }
  CoUninitialize();
  return status;
}

std::wstring ProductProperty(const wchar_t* code, const wchar_t* property) {
  wchar_t value[MAX_PATH] = L"";
  DWORD length = MAX_PATH;
  return MsiGetProductInfoW(code, property, value, &length) == ERROR_SUCCESS ? value : L"(none)";
}

int Product(const wchar_t* code) {
  const INSTALLSTATE state = MsiQueryProductStateW(code);
  Print("state", state == INSTALLSTATE_DEFAULT ? L"installed" : L"not installed");
  if (state != INSTALLSTATE_DEFAULT) {
    return 1;
  }
  Print("name", ProductProperty(code, INSTALLPROPERTY_PRODUCTNAME));
  Print("version", ProductProperty(code, INSTALLPROPERTY_VERSIONSTRING));
  Print("publisher", ProductProperty(code, INSTALLPROPERTY_PUBLISHER));
  Print("icon", ProductProperty(code, INSTALLPROPERTY_PRODUCTICON));
  wchar_t version[MAX_PATH] = L"";
  DWORD length = MAX_PATH;
  const bool perMachine =
      MsiGetProductInfoExW(code, nullptr, MSIINSTALLCONTEXT_MACHINE, INSTALLPROPERTY_VERSIONSTRING,
                           version, &length) == ERROR_SUCCESS;
  Print("installed for", perMachine ? L"the machine" : L"a user");
  return 0;
}

} // namespace

int wmain(int argc, wchar_t** argv) {
  const std::wstring what = argc == 3 ? argv[1] : L"";
  if (what == L"shortcut") {
    return Shortcut(argv[2]);
  }
  if (what == L"product") {
    return Product(argv[2]);
  }
  std::fprintf(stderr, "usage: package_info shortcut LNK | product CODE\n");
  return 2;
}

// Both programs as Windows shows them: linked for the window subsystem, the
// icon of px10.ico, the version block and the manifest, read back by
// Windows's own calls from the distribution's files.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <regex>
#include <string>
#include <vector>
#include <windows.h>

namespace {

// Reads the built programs back from the distribution directory and compares what Windows finds in
// them with fixed expectations and the source icon. Each test runs once per entry of kPrograms,
// and the fixture holds that program open as a resource module for the length of the test. The
// subsystem test parses the raw file bytes, the icon and manifest tests go through the module, and
// the version test fills version_ itself before it looks up any text in it.
struct Program {
  const wchar_t* fileName;
  const wchar_t* description;
};

// Both strings are also expected values: the version block must repeat fileName as
// OriginalFilename and description as FileDescription, character for character.
constexpr Program kPrograms[] = {
    {L"PX10.EXE", L"Parabolix 1.0 – Lernprogramm zu quadratischen Funktionen"},
    {L"INSTALL.EXE", L"Install-Programm für Parabolix 1.0"},
};

// The build's paths are ASCII.
std::wstring WideOf(const std::string& ascii) {
  return std::wstring(ascii.begin(), ascii.end());
}

std::wstring PathOf(const Program& program) {
  return WideOf(PX10_DIST_DIR) + L"/" + program.fileName;
}

// Narrows the path one character at a time, which holds only for ASCII. A file that cannot be
// opened gives an empty vector, not an error.
std::vector<char> BytesOf(const std::wstring& path) {
  std::ifstream file(std::string(path.begin(), path.end()), std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Copies instead of casting, as the offset need not be aligned for T. A read that would pass the
// end gives a zeroed value, so a missing or truncated program fails at the signature check.
template <typename T> T At(const std::vector<char>& bytes, std::size_t offset) {
  T value{};
  if (offset + sizeof value <= bytes.size()) {
    std::memcpy(&value, bytes.data() + offset, sizeof value);
  }
  return value;
}

// A resource's bytes, empty where there is none.
std::string ResourceOf(HMODULE module, LPCWSTR type, LPCWSTR name) {
  // FindResourceW takes the name before the type, the reverse of this helper's own order.
  const HRSRC found = FindResourceW(module, name, type);
  if (found == nullptr) {
    return "";
  }
  // The bytes belong to the loaded module and may contain zeros, so they are copied with their
  // explicit size.
  const auto* data = static_cast<const char*>(LockResource(LoadResource(module, found)));
  return std::string(data, SizeofResource(module, found));
}

// The icon directories of an .ico file and of an icon resource differ only
// in their last field: where the image lies, or which resource holds it.
#pragma pack(push, 2)
struct IconHeader {
  std::uint16_t reserved;
  std::uint16_t type;
  std::uint16_t count;
};
struct IconShape {
  std::uint8_t width;
  std::uint8_t height;
  std::uint8_t colours;
  std::uint8_t reserved;
  std::uint16_t planes;
  std::uint16_t bitsPerPixel;
  std::uint32_t bytes;
};
struct FileIconEntry {
  IconShape shape;
  std::uint32_t offset;
};
// Packed to 2 bytes this is 12 + 2 = 14 bytes, as in the resource; default alignment would pad it
// to 16 and shift every entry after the first.
struct ResourceIconEntry {
  IconShape shape;
  std::uint16_t id;
};
#pragma pack(pop)

class ProgramResources : public testing::TestWithParam<Program> {
protected:
  void SetUp() override {
    // Maps the file as data, so none of the program's code runs and its imports are not resolved.
    module_ = LoadLibraryExW(PathOf(GetParam()).c_str(), nullptr,
                             LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    ASSERT_NE(module_, nullptr) << "error " << GetLastError();
  }
  void TearDown() override {
    // GoogleTest calls TearDown even after the assertion in SetUp has failed, when there is no
    // module to free.
    if (module_ != nullptr) {
      FreeLibrary(module_);
    }
  }
  std::wstring VersionText(const std::wstring& name) const {
    void* value = nullptr;
    UINT length = 0;
    // The block's key is language and code page in hexadecimal: 0407 is German and 04B0 is 1200,
    // the same pair the Translation entry must name.
    const std::wstring key = L"\\StringFileInfo\\040704B0\\" + name;
    // The value found points into version_, which therefore has to be loaded first and stay
    // unchanged until the text is copied.
    if (!VerQueryValueW(version_.data(), key.c_str(), &value, &length) || length == 0) {
      return L"(none)";
    }
    return static_cast<const wchar_t*>(value);
  }

  HMODULE module_ = nullptr;
  std::vector<char> version_;
};

TEST_P(ProgramResources, IsLinkedForTheWindowSubsystem) {
  const std::vector<char> image = BytesOf(PathOf(GetParam()));
  const auto headers = At<std::uint32_t>(image, offsetof(IMAGE_DOS_HEADER, e_lfanew));
  const auto nt = At<IMAGE_NT_HEADERS64>(image, headers);
  ASSERT_EQ(nt.Signature, IMAGE_NT_SIGNATURE);
  EXPECT_EQ(nt.OptionalHeader.Subsystem, IMAGE_SUBSYSTEM_WINDOWS_GUI);
}

TEST_P(ProgramResources, CarriesEveryImageOfTheIcon) {
  const std::vector<char> icon = BytesOf(WideOf(PX10_WINDOWS_ICON));
  const auto header = At<IconHeader>(icon, 0);
  const std::string group = ResourceOf(module_, RT_GROUP_ICON, MAKEINTRESOURCEW(1));
  ASSERT_GE(group.size(), sizeof(IconHeader));
  IconHeader groupHeader{};
  std::memcpy(&groupHeader, group.data(), sizeof groupHeader);
  ASSERT_EQ(groupHeader.count, header.count);
  ASSERT_GE(header.count, 5);
  for (std::uint16_t i = 0; i < header.count; ++i) {
    const auto entry = At<FileIconEntry>(icon, sizeof header + i * sizeof(FileIconEntry));
    ResourceIconEntry resource{};
    // Checks that entry i lies wholly inside the group before copying it: for i = 4 that takes 6 +
    // 5 * 14 = 76 bytes.
    ASSERT_GE(group.size(), sizeof groupHeader + (i + 1) * sizeof resource);
    std::memcpy(&resource, group.data() + sizeof groupHeader + i * sizeof resource,
                sizeof resource);
    EXPECT_EQ(resource.shape.width, entry.shape.width) << i;
    const std::string image(icon.data() + entry.offset, entry.shape.bytes);
    EXPECT_EQ(ResourceOf(module_, RT_ICON, MAKEINTRESOURCEW(resource.id)), image)
        << "image " << i << " of " << int(entry.shape.width) << " pixels";
  }
  // As the window and Explorer ask for it.
  for (const int size : {16, 32, 48, 256}) {
    // Without LR_SHARED the caller owns each icon, hence the DestroyIcon below.
    const HANDLE loaded = LoadImageW(module_, MAKEINTRESOURCEW(1), IMAGE_ICON, size, size, 0);
    EXPECT_NE(loaded, nullptr) << size;
    DestroyIcon(static_cast<HICON>(loaded));
  }
}

TEST_P(ProgramResources, SaysItsVersionInGerman) {
  const std::wstring path = PathOf(GetParam());
  DWORD ignored = 0;
  // The size is 0 when the file has no version block, which the next assertion catches.
  version_.resize(GetFileVersionInfoSizeW(path.c_str(), &ignored));
  ASSERT_FALSE(version_.empty());
  ASSERT_TRUE(
      GetFileVersionInfoW(path.c_str(), 0, static_cast<DWORD>(version_.size()), version_.data()));
  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  ASSERT_TRUE(VerQueryValueW(version_.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
  // MAKELONG takes the low word first, so this is 0x00010000: major 1, minor 0.
  EXPECT_EQ(fixed->dwFileVersionMS, MAKELONG(0, 1));
  EXPECT_EQ(fixed->dwFileVersionLS, 0u);
  EXPECT_EQ(fixed->dwProductVersionMS, MAKELONG(0, 1));
  EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));
  EXPECT_EQ(VersionText(L"ProductName"), L"Parabolix 1.0");
  EXPECT_EQ(VersionText(L"ProductVersion"), L"1.0.0");
  EXPECT_EQ(VersionText(L"FileVersion"), L"1.0.0");
  EXPECT_EQ(VersionText(L"FileDescription"), GetParam().description);
  EXPECT_EQ(VersionText(L"OriginalFilename"), GetParam().fileName);

  WORD* translation = nullptr;
  ASSERT_TRUE(VerQueryValueW(version_.data(), L"\\VarFileInfo\\Translation",
                             reinterpret_cast<void**>(&translation), &length));
  // Exactly one language and code page pair.
  ASSERT_EQ(length, 2 * sizeof(WORD));
  EXPECT_EQ(translation[0], MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN));
  EXPECT_EQ(translation[1], 1200) << "Unicode";
}

TEST_P(ProgramResources, HasTheManifest) {
  const std::string manifest = ResourceOf(module_, RT_MANIFEST, MAKEINTRESOURCEW(1));
  ASSERT_FALSE(manifest.empty());
  const auto has = [&manifest](const char* pattern) {
    return std::regex_search(manifest, std::regex(pattern));
  };
  // The blank after the element name matters: it keeps the dpiAware pattern below from matching
  // dpiAwareness.
  EXPECT_TRUE(has(R"(<dpiAwareness [^>]*>\s*PerMonitorV2\b)")) << manifest;
  EXPECT_TRUE(has(R"(<dpiAware [^>]*>\s*true/pm\s*<)")) << "Windows before 10 1607";
  EXPECT_TRUE(has(R"(<activeCodePage [^>]*>\s*UTF-8\s*</activeCodePage>)"));
  EXPECT_TRUE(has(R"(<requestedExecutionLevel\s+level="asInvoker")"))
      << "a program named INSTALL is elevated without it";
}

// GoogleTest allows only letters, digits and underscores here, so the name stops before the dot:
// PX10 and INSTALL.
std::string NameOf(const testing::TestParamInfo<Program>& info) {
  const std::wstring name = info.param.fileName;
  return std::string(name.begin(), name.begin() + name.find(L'.'));
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, ProgramResources, testing::ValuesIn(kPrograms), NameOf);

} // namespace

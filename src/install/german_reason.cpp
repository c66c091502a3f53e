/*
 * Finds the German sentence for an error code by trying a full quota first, then the installer's
 * own faults, then the portable system conditions. The first match wins, and a code that matches
 * nothing is reported by its number.
 */
#include "install/german_reason.h"

#include "install/install_error.h"

#include <array>
#include <string_view>
#include <utility>

namespace install {

namespace {

using std::errc;

// The full disk must stay first, because GermanReason takes the front entry for an exceeded quota.
constexpr std::array<std::pair<errc, std::string_view>, 15> kSystemReasons = {{
    {errc::no_space_on_device, "Der Datenträger ist voll."},
    {errc::permission_denied, "Zugriff verweigert."},
    {errc::operation_not_permitted, "Zugriff verweigert."},
    {errc::read_only_file_system, "Der Datenträger ist schreibgeschützt."},
    {errc::no_such_file_or_directory, "Datei oder Verzeichnis nicht gefunden."},
    {errc::not_a_directory, "Ein Teil des Pfades ist kein Verzeichnis."},
    {errc::file_exists, "Ein Teil des Pfades ist kein Verzeichnis."},
    {errc::filename_too_long, "Der Name ist zu lang."},
    {errc::is_a_directory, "Dort liegt ein Verzeichnis gleichen Namens."},
    {errc::not_supported, "Das ist keine gewöhnliche Datei."},
    {errc::too_many_symbolic_link_levels, "Einer Verknüpfung wird nicht gefolgt."},
    {errc::io_error, "Lese- oder Schreibfehler auf dem Datenträger."},
    {errc::device_or_resource_busy, "Die Datei ist gerade in Gebrauch."},
    {errc::no_such_device, "Das Laufwerk ist nicht bereit."},
    // A name on the way that changed under the walk, time after time.
    {errc::resource_unavailable_try_again,
     "Der Pfad ändert sich gerade; versuche es bitte noch einmal."},
}};

// The others (a link out of the drive, the target on A:, a busy target, a
// stop) have sentences of their own in the report.
constexpr std::array<std::pair<InstallError, std::string_view>, 3> kOwnReasons = {{
    {InstallError::SourceChanged, "Die Datei wurde während des Kopierens verändert."},
    {InstallError::InvalidName, "Der Name ist ungültig."},
    {InstallError::NetworkPathMissing, "Der Netzwerkpfad wurde nicht gefunden."},
}};

} // namespace

std::string GermanReason(const std::error_code& error) {
  if (IsQuotaExceeded(error)) {
    return std::string(kSystemReasons.front().second);
  }
  // These compare category and value, so a system error that happens to have the same number does
  // not match.
  for (const auto& [own, reason] : kOwnReasons) {
    if (error == own) {
      return std::string(reason);
    }
  }
  for (const auto& [condition, reason] : kSystemReasons) {
    // Compared as a condition, not by raw number: the error's category maps the system's own code
    // to the portable one, so EACCES on Linux finds permission_denied.
    if (error == condition) {
      return std::string(reason);
    }
  }
  // Installer faults without an entry above end here too: Busy would give "Nr. 3".
  return "Das System meldet den Fehler Nr. " + std::to_string(error.value()) + ".";
}

} // namespace install

#!/usr/bin/env bash
# wine_registration.sh register <prefix> <test server dll> [<dll>...]
#   keeps a copy of the prefix's registry, registers each DLL with Wine's
#   regsvr32 and checks the test server's keys in the registry;
# wine_registration.sh unregister <prefix> <test server dll> [<dll>...]
#   unregisters each DLL with regsvr32 /u and checks that HKEY_CLASSES_ROOT
#   holds exactly what it held before registration (timestamps aside).
set -u
here="$(cd "$(dirname "$0")" && pwd)"
. "$here/wine_env.sh"
action="$1"
prefix="$(realpath -m "$2")"
shift 2
dlls=("$@")
wine_env "$prefix"
before="$prefix.before-registration"

fail() {
  echo "FAILED: $*"
  exit 1
}

# HKEY_CLASSES_ROOT's part of a registry file (Software\Classes), without the
# times Wine stamps on every key it touches. Registration writes there only;
# elsewhere Wine rewrites keys of its own (display adapters, network cards)
# whenever a program starts.
classes_text() {
  awk '/^\[/ { keep = index($0, "[Software\\\\Classes\\\\") == 1; sub(/\] [0-9]+$/, "]") }
       keep && !/^#time=/' "$1"
}

# A registry value through Wine's reg.exe ("" for the default value).
reg_value() {
  local key="$1" name="$2" option
  if [ -z "$name" ]; then option=(/ve); else option=(/v "$name"); fi
  run_wine 30 wine reg query "$key" "${option[@]}" 2>/dev/null | tr -d '\r' \
    | sed -n 's/^    .*    REG_SZ    //p' | head -n1
}

expect_value() {
  local key="$1" name="$2" expected="$3" actual
  actual="$(reg_value "$key" "$name")"
  [ "${actual,,}" = "${expected,,}" ] \
    || fail "$key ${name:-(default)} is \"$actual\", expected \"$expected\""
}

# The server's registry keys are saved to the files when the server ends.
save_registry() {
  run_wine 60 wineserver -w
}

case "$action" in
  register)
    save_registry
    rm -rf "$before"
    mkdir -p "$before"
    cp "$prefix/system.reg" "$prefix/user.reg" "$before/"
    for dll in "${dlls[@]}"; do
      run_heap_checked 60 "$before/regsvr32.log" wine regsvr32 /s "$(windows_path "$dll")" \
        || fail "regsvr32 could not register $dll (exit code $?)"
    done
    server="$(windows_path "${dlls[0]}")"
    clsid='{BBA5CCB3-D221-4072-9A91-62139564CD52}'
    libid='{321C2A8C-8F5A-4DF4-B1D6-7A49C49E6C16}'
    expect_value 'HKCR\Tavlo.TestObject\CLSID' '' "$clsid"
    expect_value "HKCR\\CLSID\\$clsid\\InprocServer32" '' "$server"
    expect_value "HKCR\\CLSID\\$clsid\\InprocServer32" ThreadingModel Apartment
    expect_value "HKCR\\CLSID\\$clsid\\ProgID" '' Tavlo.TestObject
    expect_value "HKCR\\CLSID\\$clsid\\TypeLib" '' "$libid"
    expect_value "HKCR\\TypeLib\\$libid\\1.0\\0\\win64" '' "$server"
    expect_value 'HKCR\Interface\{35E7566E-F216-4E2F-8414-45A35322071E}\TypeLib' '' "$libid"
    ;;
  unregister)
    [ -d "$before" ] || fail "no registry copy from before registration"
    for dll in "${dlls[@]}"; do
      run_heap_checked 60 "$before/regsvr32.log" wine regsvr32 /s /u "$(windows_path "$dll")" \
        || fail "regsvr32 /u could not unregister $dll (exit code $?)"
    done
    save_registry
    for file in system.reg user.reg; do
      if ! diff -u <(classes_text "$before/$file") <(classes_text "$prefix/$file") >"$before/$file.diff"; then
        echo "FAILED: unregistration left $file changed:"
        head -n 60 "$before/$file.diff"
        exit 1
      fi
    done
    ;;
  *)
    echo "usage: $0 register|unregister <prefix> <test server dll> [<dll>...]" >&2
    exit 2
    ;;
esac

#!/usr/bin/env bash
# wine_prefix.sh create <prefix>   a fresh 64-bit Wine prefix (the old one removed)
# wine_prefix.sh stop <prefix>     ends the prefix's Wine server
set -u
here="$(cd "$(dirname "$0")" && pwd)"
. "$here/wine_env.sh"
action="$1"
prefix="$(realpath -m "$2")"
wine_env "$prefix"

case "$action" in
  create)
    run_wine 30 wineserver -k >/dev/null 2>&1
    rm -rf "$prefix"
    mkdir -p "$(dirname "$prefix")"
    # wineboot -i builds the prefix: the registry, the system folders, the
    # programs (regsvr32, cscript) and their libraries.
    if ! run_wine 240 wine wineboot -i >"$prefix.log" 2>&1; then
      echo "Windows stage: wineboot could not create the prefix $prefix" >&2
      cat "$prefix.log" >&2
      exit 1
    fi
    # cscript registers its own type library on its first run: done here, so
    # that the registry checks around registration see only the servers' keys.
    echo 'WScript.Echo("ready");' >"$prefix/ready.js"
    run_wine 60 wine cscript //nologo "$(windows_path "$prefix/ready.js")" | grep -q ready \
      || { echo "Windows stage: Wine's cscript does not run in $prefix" >&2; exit 1; }
    # Registry files are written when the server ends.
    run_wine 60 wineserver -w
    [ -f "$prefix/system.reg" ] || { echo "Windows stage: the prefix $prefix has no registry" >&2; exit 1; }
    ;;
  stop)
    run_wine 30 wineserver -k >/dev/null 2>&1
    exit 0
    ;;
  *)
    echo "usage: $0 create|stop <prefix>" >&2
    exit 2
    ;;
esac

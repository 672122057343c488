#!/usr/bin/env bash
# Serves the web build on this machine: web/serve.sh [--port N] [--log] [DIR]
# DIR defaults to build-web/site of this tree, the port to 8080; it listens on 127.0.0.1 only.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cd "$here/.."
exec node "$here/serve.mjs" "$@"

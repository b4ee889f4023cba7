#!/bin/sh
# Runs one test in namespaces of its own where the machine allows it (root).
# - Network: the one-copy guard's names are abstract sockets, which belong to
#   a network namespace. A test that runs the tool without the simulated
#   library holds the machine-wide name, and beside another checkout's tests
#   on the same machine one of the two would meet "another copy". Loopback
#   comes up for the tests that reach a bus over TCP.
# - Mounts: run as root, the programs keep what they wrote into mice in the
#   build tree's one system folder (VYRN_TEST_SYSTEM_STATE). Shared, every
#   flash of every test read and rewrote a record file that runs kept filling
#   to its thousand lines, under one lock. Each test gets a fresh folder of its
#   own in its place (VYRN_TEST_OWN_SYSTEM_STATE), as on a fresh clone.
# The test's own state folder (VYRN_TEST_OWN_STATE, its XDG_STATE_HOME) starts
# empty too: kept, another account's records there grew the same way.
if [ -n "${VYRN_TEST_OWN_STATE:-}" ]; then
  rm -rf "$VYRN_TEST_OWN_STATE"
fi
if [ -z "${VYRN_TEST_SHARED_NETWORK:-}" ] && unshare --net --mount true 2>/dev/null; then
  if [ -n "${VYRN_TEST_SYSTEM_STATE:-}" ] && [ -n "${VYRN_TEST_OWN_SYSTEM_STATE:-}" ]; then
    rm -rf "$VYRN_TEST_OWN_SYSTEM_STATE"
    mkdir -p "$VYRN_TEST_OWN_SYSTEM_STATE" "$VYRN_TEST_SYSTEM_STATE" || exit 1
    echo "own_namespaces: in a network namespace of its own (one-copy names unseen by other checkouts), with a system folder of its own" >&2
  else
    echo "own_namespaces: in a network namespace of its own (one-copy names unseen by other checkouts)" >&2
  fi
  exec unshare --net --mount -- sh -c '
    ip link set lo up 2>/dev/null || true
    if [ -n "${VYRN_TEST_SYSTEM_STATE:-}" ] && [ -n "${VYRN_TEST_OWN_SYSTEM_STATE:-}" ]; then
      mount --bind "$VYRN_TEST_OWN_SYSTEM_STATE" "$VYRN_TEST_SYSTEM_STATE" || exit 1
    fi
    exec "$@"' own_namespaces "$@"
fi
echo "own_namespaces: no namespaces of its own here (needs root); the machine-wide one-copy name is shared with other checkouts on this machine" >&2
exec "$@"

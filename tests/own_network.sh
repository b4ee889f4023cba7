#!/bin/sh
# Runs one test in a network namespace of its own where the machine allows it.
# The one-copy guard's names are abstract sockets, which belong to a network
# namespace: a test that runs the tool without the simulated library holds the
# machine-wide name, and beside another checkout's tests on the same machine
# one of the two would meet "another copy". Loopback comes up for the tests
# that reach a bus over TCP.
if [ -z "${VYRN_TEST_SHARED_NETWORK:-}" ] && unshare --net true 2>/dev/null; then
  echo "own_network: in a network namespace of its own (one-copy names unseen by other checkouts)" >&2
  exec unshare --net -- sh -c 'ip link set lo up 2>/dev/null || true; exec "$@"' own_network "$@"
fi
echo "own_network: no network namespace of its own here (needs root); the machine-wide one-copy name is shared with other checkouts on this machine" >&2
exec "$@"

#!/usr/bin/env python3
"""Records what the Windows vyrn-update.exe answers under Wine, for the Ansible
collection's unit tests (tests/unit/plugins/action/recorded/NAME.json:
{"rc", "stdout", "stderr"}): an update, an up-to-date mouse, no mouse, a
write that fails, another copy holding the mouse.

Usage: record_wine_answers.py WINDOWS_TREE IMAGE   (e.g. build-windows64 build-asan/bin/update.bin)
"""

import json
import os
import subprocess
import sys
import tempfile
import time

COLLECTION_TESTS = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'contrib', 'ansible',
                                'ansible_collections', 'vyrn', 'firmware', 'tests', 'unit', 'plugins', 'action')
QUICK_MOUSE = 'boot_delay_ms=0;restart_delay_ms=0'
# How long the holding copy gets to take the one-copy guard under Wine.
HOLDER_START_SECONDS = 8


def windows_path(path):
    return 'Z:' + os.path.abspath(path).replace('/', '\\')


def main():
    tree, image = sys.argv[1], windows_path(sys.argv[2])
    program = os.path.join(tree, 'bin', 'vyrn-update.exe')
    out = os.path.join(COLLECTION_TESTS, 'recorded')
    os.makedirs(out, exist_ok=True)
    environment = dict(os.environ, WINEPREFIX=os.path.abspath(os.path.join(tree, 'wine-prefix')), WINEDEBUG='-all',
                       WINEDLLOVERRIDES='mscoree,mshtml=', VYRN_INSTANCE_NAME='vyrn-record-wine-answers')
    environment.pop('DISPLAY', None)
    folder = tempfile.mkdtemp(prefix='vyrn-record-')
    mouse = 'state=%s;%s' % (windows_path(os.path.join(folder, 'mouse.state')), QUICK_MOUSE)

    def record(name, arguments, sim):
        run = subprocess.run(['wine', program] + arguments + ['--json'], env=dict(environment, VYRN_SIM=sim),
                             stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        with open(os.path.join(out, name + '.json'), 'w') as f:
            json.dump({'rc': run.returncode, 'stdout': run.stdout.decode('utf-8'),
                       'stderr': run.stderr.decode('utf-8', 'replace')}, f, indent=1)
            f.write('\n')
        print(name, run.returncode)

    flash = ['flash', '--yes', '--if-needed', '--image', image]
    record('flash-written', flash, mouse)
    record('info-up-to-date', ['info', '--image', image], mouse)
    record('flash-up-to-date', flash, mouse)
    record('flash-no-mouse', flash, 'mice=0')
    record('info-no-mouse', ['info', '--image', image], 'mice=0')
    record('flash-fails-writing', ['flash', '--yes', '--image', image], mouse + ';fail=dcBornRom@3')
    holder = subprocess.Popen(['wine', program, 'status', '--watch', '--image', image],
                              env=dict(environment, VYRN_SIM=mouse), stdin=subprocess.DEVNULL,
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        time.sleep(HOLDER_START_SECONDS)
        record('flash-busy', flash, mouse)
        record('info-busy', ['info', '--image', image], mouse)
    finally:
        holder.terminate()
        holder.wait()


if __name__ == '__main__':
    main()

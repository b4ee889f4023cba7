#!/usr/bin/env python3
"""The canary rollout's wall time against a flat play, over SSH to four hosts
in network namespaces (as test_ansible.py makes them; needs root), every run
writing all four mice (vyrn_force): the rollout at forks 1 and at forks 4,
and one play over all hosts at forks 4, in turns, ROUNDS times. Prints each
run and the median ratios to the flat play.

Usage: bench_ansible_rollout.py BIN_DIR COLLECTIONS_DIR [ROUNDS]
"""

import json
import os
import shutil
import statistics
import sys
import tempfile
import time

import test_ansible

HOSTS = ['desk1', 'desk2', 'desk3', 'desk4']
FLAT_PLAY = '''---
- name: Update every mouse at once
  hosts: vyrn_hosts
  gather_facts: false
  tasks:
    - name: Update the mouse
      vyrn.firmware.mouse_firmware:
        image: "{{ vyrn_image }}"
        force: true
        executable: "{{ vyrn_update_executable }}"
'''


class stand_in:
    """What the fleet asks of a test case."""

    def __init__(self):
        self.cleanups = []
        self.last_output = ''

    def addCleanup(self, function, *arguments):
        self.cleanups.append((function, arguments))

    def fail(self, message):
        raise SystemExit(message)


def main():
    test_ansible.BIN_DIR, test_ansible.COLLECTIONS_DIR = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    rounds = int(sys.argv[3]) if len(sys.argv) > 3 else 3
    missing = test_ansible.namespaces_missing()
    if missing:
        raise SystemExit('needs hosts in network namespaces: ' + missing)
    root = tempfile.mkdtemp(prefix='bench-rollout-')
    case = stand_in()
    try:
        hosts = test_ansible.ssh_fleet(case, root, 'fleet', None, HOSTS)
        image = os.path.join(test_ansible.BIN_DIR, 'update.bin')
        flat = os.path.join(root, 'flat.yml')
        with open(flat, 'w') as f:
            f.write(FLAT_PLAY)
        variables = json.dumps({'vyrn_image': image, 'vyrn_force': True})
        modes = [
            ('rollout, forks 1', lambda: hosts.play(case, image=image, extra_vars={'vyrn_force': True}, forks=1)),
            ('rollout, forks 4', lambda: hosts.play(case, image=image, extra_vars={'vyrn_force': True}, forks=4)),
            ('flat play, forks 4', lambda: hosts.ansible(case, ['ansible-playbook', '-i', hosts.inventory, flat,
                                                               '-e', variables], forks=4)),
        ]
        times = dict((name, []) for name, _ in modes)
        for round_number in range(rounds):
            for name, play in modes:
                started = time.monotonic()
                code, results = play()
                took = time.monotonic() - started
                if code != 0 or sorted(results) != HOSTS or not all(r.get('changed') for r in results.values()):
                    raise SystemExit('%s did not write every mouse (exit %d):\n%s' % (name, code, case.last_output))
                times[name].append(took)
                print('round %d, %s: %.1f s' % (round_number + 1, name, took), flush=True)
        flat_median = statistics.median(times['flat play, forks 4'])
        for name, _ in modes:
            print('%s: median %.1f s, %.2f x the flat play' % (name, statistics.median(times[name]),
                                                             statistics.median(times[name]) / flat_median))
    finally:
        for function, arguments in reversed(case.cleanups):
            function(*arguments)
        shutil.rmtree(root, ignore_errors=True)


if __name__ == '__main__':
    main()

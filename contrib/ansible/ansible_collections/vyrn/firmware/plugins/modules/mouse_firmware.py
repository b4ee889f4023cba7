#!/usr/bin/python
# -*- coding: utf-8 -*-
# A thin shell over `vyrn-update --json`: every decision about the mouse is
# the command line's; this module only chooses the command, reads the JSON
# lines back and turns them into an Ansible result.

from __future__ import absolute_import, division, print_function
__metaclass__ = type

DOCUMENTATION = r'''
---
module: mouse_firmware
short_description: Update the firmware of the VYRN 303 mouse on a host, only when it needs it
version_added: "1.0.0"
description:
  - Runs the command line C(vyrn-update) on the managed host with C(--json) and reports what it did.
  - With I(state=updated) the mouse is written only when it does not yet carry the identity and
    version that this C(vyrn-update) stamps (C(flash --if-needed)); I(force=true) writes it anyway.
    A mouse left in its bootloader by an earlier run is always updated (recovered).
  - With I(state=inspected) nothing is written; the image and the mouse are read and also returned as
    the fact C(vyrn_mouse_firmware), for inventories and reports.
  - In check mode only C(vyrn-update info) runs, which reads and never changes the mouse; the result
    says whether the mouse would be written.
  - All device logic stays in C(vyrn-update); the module needs nothing but Python's standard library.
options:
  state:
    description:
      - C(updated) writes the image when the mouse needs it; C(inspected) only reads.
    type: str
    choices: [updated, inspected]
    default: updated
  force:
    description:
      - Write the mouse even when it already carries this tool's stamp, e.g. to put another image
        into mice a build of C(vyrn-update) already stamped.
      - Only with I(state=updated).
    type: bool
    default: false
  image:
    description:
      - Path of the image on the managed host. Default is C(update.bin) beside C(vyrn-update).
    type: path
  sha256:
    description:
      - The image's expected SHA-256 in hex. An image with another digest is refused before any
        device call (exit code 65), and the message names both digests.
    type: str
  executable:
    description:
      - Path or name (looked up in C(PATH)) of the C(vyrn-update) command on the managed host.
    type: path
    default: vyrn-update
notes:
  - The module speaks version 1 of the command line's JSON form (C("schema":1) in every object)
    and fails on any other.
  - C(vyrn-update) lets only one copy (window or command line) work on a machine at a time; a second one
    ends with exit code 75. Hosts that share one machine must run one after another (C(forks=1) or
    a C(serial) of 1).
  - An update takes about 17 seconds, most of it the mouse's mandated restart.
  - Exit codes of C(vyrn-update) - 0 success; 64 usage; 65 image refused (missing, damaged, another product
    or another SHA-256); 69 no mouse or more than one; 70 device library missing or the tool cannot work
    here; 74 the mouse failed during the update and may need another run; 75 another copy is running.
author:
  - VYRN firmware updater developers
'''

EXAMPLES = r'''
- name: Update the mouse when it needs it
  vyrn.firmware.mouse_firmware:
    image: /srv/vyrn/update.bin
    sha256: "{{ vyrn_image_sha256 }}"

- name: Write it again even though it is up to date
  vyrn.firmware.mouse_firmware:
    image: /srv/vyrn/update.bin
    force: true

- name: Inventory of mice (reads only; sets the fact vyrn_mouse_firmware)
  vyrn.firmware.mouse_firmware:
    state: inspected

- name: Show which hosts still need the update
  ansible.builtin.debug:
    msg: "{{ inventory_hostname }}: {{ vyrn_mouse_firmware.mouse.version | default('no mouse') }}"
  when: not (vyrn_mouse_firmware.mouse.up_to_date | default(false))

- name: vyrn-update installed elsewhere
  vyrn.firmware.mouse_firmware:
    executable: /opt/vyrn/bin/vyrn-update
'''

RETURN = r'''
changed:
  description:
    - True when the mouse was written (in check mode - would be written). Also true when the mouse
      failed while it was being written, since it may have been changed before it failed.
  returned: always
  type: bool
outcome:
  description:
    - How the update ended, as C(vyrn-update) names it - C(success), C(image_refused), C(library_missing),
      C(no_device), C(several_devices) or C(device_failed). C(success) with C(changed=false) is an
      up-to-date mouse left alone. Empty when no update ran (check mode, I(state=inspected), or a run that
      ended before it, such as another copy running).
  returned: always
  type: str
  sample: success
status:
  description: The last status text of the update, as the window would show it.
  returned: always
  type: str
  sample: "Update Success。。。"
reason:
  description:
    - Why it ended so - the failing step, device call and result, or why nothing was written.
  returned: always
  type: str
  sample: "Failed to write Rom... block 3 of 33, offset 4000, result 99"
exit_code:
  description: The exit code of C(vyrn-update) for the update (in check mode and when inspecting - of C(info)).
  returned: always
  type: int
  sample: 0
log_file:
  description: The update's log file on the managed host; empty when no update ran.
  returned: always
  type: str
  sample: /root/.local/state/vyrn-updater/update-20260101-120000.log
mouse:
  description:
    - The mouse as C(vyrn-update info) reads it, after the update when one ran.
    - C(listed) mice in normal mode, C(bootloader) whether a bootloader answers, C(identity) and C(version)
      read back from a single listed mouse, C(up_to_date) whether it carries this tool's stamp,
      C(library) and C(library_loaded) the device library.
  returned: when C(vyrn-update info) could run
  type: dict
  sample: {"listed": 1, "bootloader": false, "identity": "KTL-VRN-0A1B...", "version": "KTL-VRN-V1.0.0.0",
           "up_to_date": true, "library": "/usr/lib/vyrn-updater/libdc.so", "library_loaded": true}
image:
  description:
    - The image as C(vyrn-update info) reads it - C(path), C(writable), C(problem), C(size), C(product),
      C(rom_length), C(version), C(version_label), C(check_value).
  returned: when C(vyrn-update info) could run
  type: dict
tool:
  description: What this C(vyrn-update) stamps - C(identity_prefix) and C(version).
  returned: when C(vyrn-update info) could run
  type: dict
  sample: {"identity_prefix": "KTL-VRN-", "version": "KTL-VRN-V1.0.0.0"}
stderr_lines:
  description: What C(vyrn-update) wrote on standard error (warnings, and its trace with C(-v)).
  returned: always
  type: list
  elements: str
ansible_facts:
  description: With I(state=inspected) - C(vyrn_mouse_firmware) holding C(mouse), C(image), C(tool) and C(exit_code).
  returned: when I(state=inspected)
  type: dict
'''

import json
import os

from ansible.module_utils.basic import AnsibleModule

JSON_SCHEMA = 1

# What the exit codes of `vyrn-update info` mean, for a message when a check
# finds the mouse cannot be updated.
INFO_EXIT_MEANINGS = {
    65: 'the image is refused',
    69: 'no mouse, or more than one',
    70: 'the device library is missing or incomplete, or the tool cannot work here',
}


class tool_run(object):
    def __init__(self, rc, events):
        self.rc = rc
        self.events = events

    def last(self, name):
        found = [e for e in self.events if e.get('event') == name]
        return found[-1] if found else None


def run_tool(module, executable, arguments, stderr_lines):
    command = [executable] + arguments + ['--json']
    rc, out, err = module.run_command(command)
    stderr_lines.extend(err.splitlines())
    events = []
    for number, line in enumerate(out.splitlines(), 1):
        try:
            event = json.loads(line)
        except ValueError:
            module.fail_json(msg='%s wrote line %d that is not JSON: %r' % (' '.join(command), number, line),
                             exit_code=rc, stderr_lines=stderr_lines)
        if not isinstance(event, dict) or event.get('schema') != JSON_SCHEMA:
            module.fail_json(msg='%s speaks another JSON schema than %d: %r' % (executable, JSON_SCHEMA, line),
                             exit_code=rc, stderr_lines=stderr_lines)
        events.append(event)
    return tool_run(rc, events)


def image_arguments(params, with_digest=True):
    arguments = []
    if params['image']:
        arguments += ['--image', params['image']]
    if with_digest and params['sha256']:
        arguments += ['--sha256', params['sha256']]
    return arguments


def inspect(module, executable, stderr_lines, with_digest=True):
    """vyrn-update info: the report, or the error event that replaced it."""
    run = run_tool(module, executable, ['info'] + image_arguments(module.params, with_digest), stderr_lines)
    return run, run.last('info'), run.last('error')


def info_failure(report):
    code = report.get('exit_code')
    details = [INFO_EXIT_MEANINGS.get(code, 'exit code %s' % code)]
    problem = report.get('image', {}).get('problem')
    if problem:
        details.append(problem)
    mouse = report.get('mouse', {})
    if code == 69:
        details.append('%s listed, bootloader %s' % (mouse.get('listed'),
                                                      'present' if mouse.get('bootloader') else 'absent'))
    if mouse.get('library_error'):
        details.append(mouse['library_error'])
    if mouse.get('missing_entry_points'):
        details.append('the library lacks ' + ', '.join(mouse['missing_entry_points']))
    return '; '.join(details)


def report_fields(report):
    if not report:
        return {}
    return dict((key, report[key]) for key in ('mouse', 'image', 'tool') if key in report)


def main():
    module = AnsibleModule(
        argument_spec=dict(
            state=dict(type='str', choices=['updated', 'inspected'], default='updated'),
            force=dict(type='bool', default=False),
            image=dict(type='path'),
            sha256=dict(type='str'),
            executable=dict(type='path', default='vyrn-update'),
        ),
        supports_check_mode=True,
    )
    params = module.params
    if params['force'] and params['state'] != 'updated':
        module.fail_json(msg='force belongs to state=updated')

    executable = params['executable']
    if os.sep not in executable:
        executable = module.get_bin_path(executable, required=True)
    elif not (os.path.isfile(executable) and os.access(executable, os.X_OK)):
        module.fail_json(msg='%s is not an executable file' % executable)

    stderr_lines = []
    result = dict(changed=False, outcome='', status='', reason='', exit_code=0, log_file='',
                  stderr_lines=stderr_lines)

    if params['state'] == 'inspected' or module.check_mode:
        run, report, error = inspect(module, executable, stderr_lines)
        if report is None:
            result['exit_code'] = error.get('exit_code', run.rc) if error else run.rc
            result['reason'] = (error.get('message', '') if error else
                                'vyrn-update info gave no report (exit code %d)' % run.rc)
            module.fail_json(msg=result['reason'], **result)
        result.update(report_fields(report))
        result['exit_code'] = report.get('exit_code', run.rc)
        if params['state'] == 'inspected':
            facts = report_fields(report)
            facts['exit_code'] = result['exit_code']
            module.exit_json(ansible_facts=dict(vyrn_mouse_firmware=facts), **result)
        # Check mode of state=updated: a mouse the update could not reach fails here as it would there.
        if result['exit_code'] != 0:
            result['reason'] = info_failure(report)
            module.fail_json(msg=result['reason'], **result)
        up_to_date = report.get('mouse', {}).get('up_to_date', False)
        result['changed'] = params['force'] or not up_to_date
        result['reason'] = ('check mode: the mouse would be written' if result['changed'] else
                            'check mode: the mouse carries this tool\'s stamp; nothing would be written')
        module.exit_json(**result)

    flash = ['flash', '--yes'] + image_arguments(params)
    if not params['force']:
        flash.append('--if-needed')
    run = run_tool(module, executable, flash, stderr_lines)
    outcome = run.last('outcome')
    error = run.last('error')
    if outcome is not None:
        result.update(changed=bool(outcome.get('changed')), outcome=outcome.get('outcome', ''),
                      status=outcome.get('status', ''), reason=outcome.get('reason', ''),
                      exit_code=outcome.get('exit_code', run.rc), log_file=outcome.get('log_file', ''))
    elif error is not None:
        result.update(reason=error.get('message', ''), exit_code=error.get('exit_code', run.rc))
    else:
        result.update(reason='vyrn-update flash ended without an outcome', exit_code=run.rc)
    if run.rc != result['exit_code']:
        result['reason'] += ' (the reported exit code %s differs from the real %d)' % (result['exit_code'], run.rc)
        result['exit_code'] = run.rc

    # The mouse as it is now, for the report; a run that found another copy
    # would only find it again.
    if result['exit_code'] != 75:
        report = inspect(module, executable, stderr_lines, with_digest=False)[1]
        result.update(report_fields(report))

    if result['exit_code'] != 0:
        module.fail_json(msg=result['reason'] or 'vyrn-update flash failed with exit code %d' % result['exit_code'],
                         **result)
    module.exit_json(**result)


if __name__ == '__main__':
    main()
